#pragma once

#include <string>
#include <utility>

namespace zado::entity {

// One family as the web service lists it: the player's own family, or a row of the family list.
// All fields are texts as sent; applyFlag "0" means no pending application of the player.
class ZadoFamilyEntity {
public:
    const std::string& getId() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    const std::string& getFamilyname() const { return familyname_; }
    void setFamilyname(std::string familyname) { familyname_ = std::move(familyname); }
    const std::string& getFamilynickname() const { return familynickname_; }
    void setFamilynickname(std::string familynickname) {
        familynickname_ = std::move(familynickname);
    }
    const std::string& getFamilyleadername() const { return familyleadername_; }
    void setFamilyleadername(std::string familyleadername) {
        familyleadername_ = std::move(familyleadername);
    }
    const std::string& getMembercount() const { return membercount_; }
    void setMembercount(std::string membercount) { membercount_ = std::move(membercount); }
    const std::string& getFamilynotice() const { return familynotice_; }
    void setFamilynotice(std::string familynotice) { familynotice_ = std::move(familynotice); }
    const std::string& getStrength() const { return strength_; }
    void setStrength(std::string strength) { strength_ = std::move(strength); }
    const std::string& getFamilyorder() const { return familyorder_; }
    void setFamilyorder(std::string familyorder) { familyorder_ = std::move(familyorder); }
    const std::string& getApplyFlag() const { return applyFlag_; }
    void setApplyFlag(std::string applyFlag) { applyFlag_ = std::move(applyFlag); }

private:
    std::string id_;
    std::string familyname_;
    std::string familynickname_;
    std::string familyleadername_;
    std::string membercount_;
    std::string familynotice_;
    std::string strength_;
    std::string familyorder_;
    std::string applyFlag_;
};

}  // namespace zado::entity
