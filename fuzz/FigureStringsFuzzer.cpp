// Feeds each text of the input as a seat figure string and as a pet string: the seat's values
// and its pet, the pet's look with every item type's number and colour, and the files that the
// look names. The files are made of whole numbers only, so no text of a pet string reaches an
// address.
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "killpetfigure/Constant.h"
#include "killpetfigure/PetResFile.h"
#include "killpetfigure/XingXiangEntity.h"
#include "zado/entity/FigureDescriptor.h"

namespace {

using killpetfigure::Constant;
using killpetfigure::PetResFile;
using killpetfigure::XingXiangEntity;
using zado::fuzz::require;

bool holdsOnlyPathCharacters(const std::string& text) {
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!digit && !letter && c != '/' && c != '_' && c != '.' && c != '-') {
            return false;
        }
    }
    return true;
}

void readPet(std::string_view petFigureStr) {
    const XingXiangEntity look = XingXiangEntity::fromPetString(petFigureStr);
    const PetResFile body =
        PetResFile::body(look.getItemNumberByType(Constant::Pet_Resource_Type_Body));
    require(holdsOnlyPathCharacters(body.url) && holdsOnlyPathCharacters(body.resouceName));
    for (const std::string& type :
         {Constant::Pet_Resource_Type_HairAcss, Constant::Pet_Resource_Type_FaceAcss,
          Constant::Pet_Resource_Type_FaceChar, Constant::Pet_Resource_Type_BodyAcss}) {
        require(look.itemStrByType(type) != nullptr);
        require(look.getItemColorIdByType(type) != 0);
        const PetResFile file = PetResFile::accessory(type, look.getItemNumberByType(type));
        require(holdsOnlyPathCharacters(file.url) && holdsOnlyPathCharacters(file.resouceName));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        const std::string text = input.ConsumeRandomLengthString();
        const auto seat = zado::entity::SeatFigure::read(text);
        require(seat.has_value() == !text.empty());
        if (seat) {
            (void)zado::entity::partsOf(seat->values);
            readPet(seat->petFigureStr);
        }
        readPet(text);
    }
    return 0;
}
