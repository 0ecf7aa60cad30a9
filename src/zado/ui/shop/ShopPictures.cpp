/*
 * Turns a card id, or an item's type word, yuanXing and number, into a picture's address and the
 * name it is kept under. Each public method checks its input first and answers nullopt when that
 * names no picture; otherwise it hands folder, prefix and file name to inFolder. No state is kept
 * and nothing is loaded here.
 */
#include "zado/ui/shop/ShopPictures.h"

#include <string>

#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shop {
namespace {

using util::ZadoGameConst;

// The address and the kept name end in the same file name. Nothing is put between cdnUrl and
// folder, so the slash there has to come with one of them.
entity::WuPinPicture inFolder(std::string_view cdnUrl, const std::string& folder,
                              const std::string& storePrefix, const std::string& fileName) {
    return {std::string(cdnUrl) + folder + "/" + fileName, storePrefix + "_" + fileName};
}

}  // namespace

std::optional<entity::WuPinPicture> ShopPictures::propCell(std::string_view cdnUrl, int cardId) {
    if (cardId <= 0) {
        return std::nullopt;
    }
    return inFolder(cdnUrl, ZadoGameConst::WUPINTUPIANLUJING, ZadoGameConst::WuPinTuPianFolderName,
                    "prop" + std::to_string(cardId) + ".png");
}

std::optional<entity::WuPinPicture> ShopPictures::bigItem(std::string_view cdnUrl,
                                                          std::string_view itemType, int yuanXing,
                                                          int itemNumber) {
    // The cell picture's rules decide which type words are items.
    if (!entity::WuPinPicture::of(cdnUrl, itemType, yuanXing, itemNumber)) {
        // Only whether a cell picture exists matters here; its address is dropped.
        return std::nullopt;
    }
    // The numbers follow the type word without padding or separator: yuanXing 2 and itemNumber 15
    // end the name in "215.jpg".
    return inFolder(
        cdnUrl, ZadoGameConst::TANCHUCHUANGKOUTUPIANLUJING,
        ZadoGameConst::TanChuChuangKouTuPianFolderName,
        std::string(itemType) + std::to_string(yuanXing) + std::to_string(itemNumber) + ".jpg");
}

std::optional<entity::WuPinPicture> ShopPictures::bigProp(std::string_view cdnUrl, int cardId) {
    if (cardId <= 0) {
        return std::nullopt;
    }
    return inFolder(cdnUrl, ZadoGameConst::TANCHUCHUANGKOUTUPIANLUJING,
                    ZadoGameConst::TanChuChuangKouTuPianFolderName,
                    "prop" + std::to_string(cardId) + ".jpg");
}

}  // namespace zado::ui::shop
