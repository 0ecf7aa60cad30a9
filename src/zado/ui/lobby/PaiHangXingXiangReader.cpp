/*
 * Turns a figure reply into user records. The size is checked on the raw text first; then the
 * board reader walks the rows and calls readFigure for each one it reads.
 */
#include "zado/ui/lobby/PaiHangXingXiangReader.h"

#include "zado/entity/FigureDescriptor.h"
#include "zado/ui/lobby/PaiHangBangReader.h"
#include "zado/util/NumberText.h"
#include "zado/web/WebReply.h"

namespace zado::ui::lobby {
namespace {

using util::NumberText;

// Fields the row lacks keep the values of a new UserEntity, and names matched by no branch or slot
// are ignored.
entity::UserEntity readFigure(const platform::XmlNode& row) {
    entity::UserEntity record;
    web::WebReply::forEachField(row, [&record](std::string_view name, const std::string& value) {
        if (name == "uid") {
            record.setUid(NumberText::toWhole(value));
        } else if (name == "idx") {
            record.setIdx(NumberText::toWhole(value));
        } else if (name == "petinfo") {
            record.setPetFigureStr(value);
        } else {
            for (const auto& [slotName, slot] : entity::FigureCarriers::kLeaderboard) {
                if (name == slotName) {
                    record.setFigureValue(slot, NumberText::toWhole(value));
                }
            }
        }
    });
    return record;
}

}  // namespace

std::optional<PaiMingRanking::PaiHangList> PaiHangXingXiangReader::setXingXiangXml(
    const std::string& text) {
    // The check comes before WebReply is built, so an overlong text is never parsed: 65536 bytes
    // pass, 65537 do not.
    if (text.size() > kMaxReplyBytes) {
        return std::nullopt;
    }
    return PaiHangBangReader::readRows(web::WebReply(text), readFigure);
}

}  // namespace zado::ui::lobby
