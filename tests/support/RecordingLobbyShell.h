#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "zado/ui/lobby/LobbyShell.h"

namespace zado::testsupport {

// The lobby shell as the lobby controller's tests see it: a plain view, the flag and the
// chosen table it is given, and every other call written into one log in order. Log entries:
// "socket", "user", "tab:TYPE", "grade:SCORE", "initFlag:0|1", "allTables:COUNT:REQUEST_URL",
// "row:TABLE_ID:TEXT", "money:N", "silver:N", "tongJi:WIN:LOSE:KNOWN:CHARM", "myRW:UID",
// "pet:BODY:CDN:PET", "pic:URL", "familyInfo". The catalogue and the variant handed over last
// are kept whole.
class RecordingLobbyShell final : public ui::lobby::LobbyShell {
public:
    std::shared_ptr<platform::DisplayObject> view() override { return shellView; }
    void setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket) override {
        socket = std::move(gameSocket);
        log("socket");
    }
    void setMyUserEntity(std::shared_ptr<entity::UserEntity> myUserEntity) override {
        user = std::move(myUserEntity);
        log("user");
    }
    void showFunctionUI(const std::string& type) override { log("tab:" + type); }
    void setLobbyGrade(int score) override { log("grade:" + std::to_string(score)); }
    void setMoneyText(double money) override { log("money:" + number(money)); }
    void setSilverText(double silver) override { log("silver:" + number(silver)); }
    void updateWoDeTongJi(const std::string& win, const std::string& lose, const std::string& known,
                          const std::string& charm) override {
        log("tongJi:" + win + ":" + lose + ":" + known + ":" + charm);
    }
    void setMyRW(const entity::UserEntity& record) override {
        log("myRW:" + std::to_string(record.getUid()));
    }
    void showPetFigure(int yuanXingId, const std::string& cdnUrl,
                       const std::string& petFigureStr) override {
        log("pet:" + std::to_string(yuanXingId) + ":" + cdnUrl + ":" + petFigureStr);
    }
    void showDialogPic(const std::string& url) override { log("pic:" + url); }
    void initFamilyInfo() override { log("familyInfo"); }
    bool getInitFlag() const override { return initFlag; }
    void setInitFlag(bool flag) override {
        initFlag = flag;
        log(flag ? "initFlag:1" : "initFlag:0");
    }
    void setGameAllTableMessageInfo(int tableCount, const ChairStatusData& chairStatusData,
                                    const std::string& requestURL) override;
    void setTableChoiceMessageInfo(int tableId, const std::string& tableChoiceMessage) override {
        log("row:" + std::to_string(tableId) + ":" + tableChoiceMessage);
    }
    int getSelTableId() const override { return selTableId; }
    void setVariant(const util::TableVariant::Traits& handed) override { variant = handed; }

    // The calls logged since the last look, which it clears.
    std::vector<std::string> takeLog();

    std::shared_ptr<platform::Sprite> shellView = std::make_shared<platform::Sprite>();
    std::shared_ptr<socketdata::MessageSink> socket;
    std::shared_ptr<entity::UserEntity> user;
    bool initFlag = false;
    int selTableId = -1;
    // Thrown from the table list's build when set.
    std::string listBuildFailure;
    ChairStatusData tables;
    util::TableVariant::Traits variant = util::TableVariant::of("");
    std::vector<std::string> calls;

private:
    void log(std::string call) { calls.push_back(std::move(call)); }
    // Amounts as the panel would print them: no trailing zeros.
    static std::string number(double value);
};

}  // namespace zado::testsupport
