#pragma once

#include <string>
#include <utility>

namespace zado::entity {

// One player's application to join the player's family; grade holds the applicant's score as a
// number text.
class ZadoFamilyApplyEntity {
public:
    const std::string& getFid() const { return fid_; }
    void setFid(std::string fid) { fid_ = std::move(fid); }
    const std::string& getFamilyname() const { return familyname_; }
    void setFamilyname(std::string familyname) { familyname_ = std::move(familyname); }
    const std::string& getApplyflag() const { return applyflag_; }
    void setApplyflag(std::string applyflag) { applyflag_ = std::move(applyflag); }
    const std::string& getGrade() const { return grade_; }
    void setGrade(std::string grade) { grade_ = std::move(grade); }
    const std::string& getFighting() const { return fighting_; }
    void setFighting(std::string fighting) { fighting_ = std::move(fighting); }
    const std::string& getUid() const { return uid_; }
    void setUid(std::string uid) { uid_ = std::move(uid); }
    const std::string& getNickname() const { return nickname_; }
    void setNickname(std::string nickname) { nickname_ = std::move(nickname); }

private:
    std::string fid_;
    std::string familyname_;
    std::string applyflag_;
    std::string grade_;
    std::string fighting_;
    std::string uid_;
    std::string nickname_;
};

}  // namespace zado::entity
