#include "zado/entity/WuPinPicture.h"

#include "zado/entity/ItemTypes.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::entity {

std::optional<WuPinPicture> WuPinPicture::of(std::string_view cdnUrl, std::string_view itemType,
                                             int yuanXing, int itemNumber) {
    if (!ItemTypes::slotOf(itemType)) {
        return std::nullopt;
    }
    const std::string fileName =
        std::string(itemType) + std::to_string(yuanXing) + std::to_string(itemNumber) + ".png";
    return WuPinPicture{
        std::string(cdnUrl) + util::ZadoGameConst::WUPINTUPIANLUJING + "/" + fileName,
        util::ZadoGameConst::WuPinTuPianFolderName + "_" + fileName};
}

}  // namespace zado::entity
