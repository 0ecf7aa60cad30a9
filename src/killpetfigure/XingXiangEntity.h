#pragma once

#include <string>
#include <string_view>

namespace killpetfigure {

// One pet look with the motion asked for it: the pet with its body colour and the four
// accessories, each kept as the text the pet string gave it.
class XingXiangEntity {
public:
    // The look a pet string names: "petId", or "petId:" and items joined by ",", an item being
    // a type word, "_" and its rest. Types compare exactly; the last item of a type wins; other
    // types and a piece after a second ":" are ignored. Nothing is rejected: malformed numbers
    // read as 0 or no colour later. The motion is left at 0.
    static XingXiangEntity fromPetString(std::string_view petFigureStr);

    int getMotionType() const { return motionType_; }
    void setMotionType(int motionType) { motionType_ = motionType; }
    int getMotionNumber() const { return motionNumber_; }
    void setMotionNumber(int motionNumber) { motionNumber_ = motionNumber; }
    // The pet id, or the pet id, "_" and the body colour id.
    const std::string& getBodyStr() const { return bodyStr_; }
    void setBodyStr(std::string bodyStr) { bodyStr_ = std::move(bodyStr); }
    // Each accessory: its number, "_" and its colour id.
    const std::string& getHairAcssStr() const { return hairAcssStr_; }
    void setHairAcssStr(std::string text) { hairAcssStr_ = std::move(text); }
    const std::string& getFaceAcssStr() const { return faceAcssStr_; }
    void setFaceAcssStr(std::string text) { faceAcssStr_ = std::move(text); }
    const std::string& getFaceCharStr() const { return faceCharStr_; }
    void setFaceCharStr(std::string text) { faceCharStr_ = std::move(text); }
    const std::string& getBodyAcssStr() const { return bodyAcssStr_; }
    void setBodyAcssStr(std::string text) { bodyAcssStr_ = std::move(text); }

    // The string of a type word, or nullptr for a word that names no type.
    const std::string* itemStrByType(std::string_view itemType) const;
    // Changes nothing for a word that names no type.
    void setItemStrByType(std::string_view itemType, std::string text);
    // The number before the first "_" (for "Body" the pet id); 0 when there is none or the
    // type is unknown.
    int getItemNumberByType(std::string_view itemType) const;
    // The number between the first and second "_"; -1 when there is none, it reads 0, or the
    // type is unknown.
    int getItemColorIdByType(std::string_view itemType) const;

private:
    std::string* mutableItemStr(std::string_view itemType);

    int motionType_ = 0;
    int motionNumber_ = 0;
    std::string bodyStr_;
    std::string hairAcssStr_;
    std::string faceAcssStr_;
    std::string faceCharStr_;
    std::string bodyAcssStr_;
};

}  // namespace killpetfigure
