#include "zado/main/ModuleServices.h"

#include "common/util/LocalDataFolder.h"
#include "common/util/StaticHttpClientContainer.h"
#include "platform/sound/SoundFolder.h"
#include "zado/res/SymbolLibrary.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/util/SaveData.h"
#include "zado/util/URLUtil.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::main {

ModuleServices::ModuleServices(platform::EventLoop& loop, const std::filesystem::path& dataFolder)
    : http_(loop),
      stores_(loop, ::common::util::LocalDataFolder::storesDatabase(dataFolder)),
      credentials_(::common::util::LocalDataFolder::kApplicationFolder),
      browser_(loop),
      sounds_(platform::SoundFolder::ofThisProcess()) {
    util::SaveData::setBackends(stores_, credentials_);
    util::URLUtil::setBrowser(&browser_);
    ::common::util::StaticHttpClientContainer::setHttpClient(&http_);
    sound::NwSoundHelper::setSoundPlayer(&sounds_);
    res::SymbolLibrary::install([] { return util::ZadoGameConst::SCREEN_TYPE; });
}

ModuleServices::~ModuleServices() {
    sound::NwSoundHelper::setSoundPlayer(nullptr);
    ::common::util::StaticHttpClientContainer::setHttpClient(nullptr);
    util::URLUtil::setBrowser(nullptr);
    util::SaveData::reset();
}

}  // namespace zado::main
