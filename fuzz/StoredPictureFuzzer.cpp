// Takes arbitrary bytes as a picture kept in the resource store, goes through the store's value
// codec, and shows it as a seat's background does: read back from the store and decoded as a
// picture. Bytes that decode stay stored; bytes that do not are dropped from the store, so the
// next request downloads them anew.
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "platform/picture/Picture.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "platform/store/StoreValueCodec.h"
#include "zado/ui/shell/LoaderByteUI.h"
#include "zado/util/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zado::util::SaveData;
    const platform::Bytes stored(data, data + size);
    const auto encoded = platform::StoreValueCodec::encode(platform::StoreValue(stored));
    zado::fuzz::require(encoded.has_value());
    const auto readBack = platform::StoreValueCodec::decode(*encoded);
    zado::fuzz::require(readBack && readBack->bytes() != nullptr && *readBack->bytes() == stored);

    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    SaveData::setBackends(stores, credentials);
    const std::string name = "RenWuBG_1.png";
    SaveData::saveZadoGameResource(name, *readBack->bytes());
    bool decoded = false;
    zado::ui::shell::LoaderByteUI loader(
        [&decoded](const platform::Bytes& bytes,
                   const zado::ui::shell::LoaderByteUI::Verdict& verdict) {
            decoded = platform::Picture::decode(std::span(bytes)) != nullptr;
            verdict(decoded);
        });
    loader.loadByteResouceAndSave("http://cdn/" + name, name);
    zado::fuzz::require(SaveData::getZadoGameResource(name).has_value() == decoded);
    SaveData::reset();
    return 0;
}
