#pragma once

#include <string>
#include <utility>

namespace zado::entity {

// One member of the player's family. position is the position code as sent (see
// FamilyPosition); grade is the member's grade title, made from its score when the reply is read.
class ZadoFamilyMemberEntity {
public:
    const std::string& getUid() const { return uid_; }
    void setUid(std::string uid) { uid_ = std::move(uid); }
    const std::string& getNickname() const { return nickname_; }
    void setNickname(std::string nickname) { nickname_ = std::move(nickname); }
    const std::string& getPosition() const { return position_; }
    void setPosition(std::string position) { position_ = std::move(position); }
    const std::string& getGrade() const { return grade_; }
    void setGrade(std::string grade) { grade_ = std::move(grade); }
    const std::string& getCharm() const { return charm_; }
    void setCharm(std::string charm) { charm_ = std::move(charm); }
    const std::string& getKnown() const { return known_; }
    void setKnown(std::string known) { known_ = std::move(known); }

private:
    std::string uid_;
    std::string nickname_;
    std::string position_;
    std::string grade_;
    std::string charm_;
    std::string known_;
};

}  // namespace zado::entity
