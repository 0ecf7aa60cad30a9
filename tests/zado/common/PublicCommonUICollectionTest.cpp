/*
 * Exercises static holders that pass texts and data on to dialogs registered with them. A test
 * builds the dialogs, registers them through the setters and then calls an operation on the class;
 * the dialog's own event shows that the call reached it. The registrations are static rather than
 * part of a test object, so the first test needs a start with nothing registered.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Sprite.h"
#include "support/ShellFixture.h"
#include "zado/common/PublicCommonEntity.h"
#include "zado/common/PublicCommonUICollection.h"

using zado::common::PublicCommonEntity;
using zado::common::PublicCommonUICollection;
using zado::ui::shell::CommonAskForm;
using zado::ui::shell::EventInfoObject;
using zado::ui::shell::LaBaUI;
using zado::ui::shell::MessageSimUI;
using zado::ui::shell::SystemInfomationForm;

namespace {

class PublicCommonUICollectionTest : public ShellFixture {};

// With nothing registered the operations return quietly and the getters give null, so a caller may
// use them before the dialogs exist.
TEST_F(PublicCommonUICollectionTest, EveryOperationBeforeRegistrationDoesNothing) {
    EXPECT_NO_THROW({
        PublicCommonUICollection::setPrompt("x");
        PublicCommonUICollection::setSysMessage("x");
        PublicCommonUICollection::removeSysMessage();
        PublicCommonUICollection::setCommonAskFormInfo(EventInfoObject{"EnterGameRoom", 1, 1});
        PublicCommonUICollection::setLaBaMessage("x");
        PublicCommonUICollection::setLaBaWidth(710, true);
        PublicCommonUICollection::hideLaBaMessageText();
    });
    EXPECT_EQ(PublicCommonUICollection::getCommonRenWuInfoUI(), nullptr);
    EXPECT_EQ(PublicCommonEntity::getMyUserEntity(), nullptr);
}

TEST_F(PublicCommonUICollectionTest, OperationsReachTheRegisteredDialogs) {
    auto prompt = std::make_shared<MessageSimUI>(loop);
    auto message = std::make_shared<SystemInfomationForm>();
    auto askForm = std::make_shared<CommonAskForm>(loop);
    int shown = 0;
    // The subscriptions stay in locals to the end of the test, so they are held while the
    // operations run.
    auto a = prompt->addEventListener(MessageSimUI::kAddEvent, [&shown] { ++shown; });
    auto b = message->addEventListener(SystemInfomationForm::kAddEvent, [&shown] { ++shown; });
    auto c = askForm->addEventListener(CommonAskForm::kShowEvent, [&shown] { ++shown; });
    PublicCommonUICollection::setCommonPromptUI(prompt);
    PublicCommonUICollection::setCommonSysMessageUI(message);
    PublicCommonUICollection::setCommonAskForm(askForm);

    PublicCommonUICollection::setPrompt("p");
    PublicCommonUICollection::setSysMessage("s");
    PublicCommonUICollection::setCommonAskFormInfo(EventInfoObject{"EnterGameRoom", 12, 3});
    // One event from each of the three dialogs brings the shared counter to 3.
    EXPECT_EQ(shown, 3);
    // The third value handed over, 3, is read back as quYu; the 12 before it is another field.
    EXPECT_EQ(askForm->getEventInfoObject()->quYu, 3);

    auto panel = std::make_shared<platform::Sprite>();
    PublicCommonUICollection::setCommonRenWuInfoUI(panel);
    EXPECT_EQ(PublicCommonUICollection::getCommonRenWuInfoUI(), panel);
}

TEST_F(PublicCommonUICollectionTest, TheFirstLoudspeakerLineStaysRegistered) {
    auto first = std::make_shared<LaBaUI>(loop);
    auto second = std::make_shared<LaBaUI>(loop);
    int firstShown = 0;
    int secondShown = 0;
    auto a = first->addEventListener(LaBaUI::kAddEvent, [&firstShown] { ++firstShown; });
    auto b = second->addEventListener(LaBaUI::kAddEvent, [&secondShown] { ++secondShown; });
    PublicCommonUICollection::setCommonLaBaUI(first);
    // This registration must not replace the first: the message raises the event on first and
    // leaves second at 0.
    PublicCommonUICollection::setCommonLaBaUI(second);
    PublicCommonUICollection::setLaBaMessage("喇叭");
    EXPECT_EQ(firstShown, 1);
    EXPECT_EQ(secondShown, 0);
}

TEST_F(PublicCommonUICollectionTest, TheOwnRecordIsHeldUntilReset) {
    auto me = std::make_shared<zado::entity::UserEntity>();
    PublicCommonEntity::setMyUserEntity(me);
    EXPECT_EQ(PublicCommonEntity::getMyUserEntity(), me);
    // The holder shares ownership of the record, so only a reset lets its share go.
    PublicCommonEntity::reset();
    EXPECT_EQ(PublicCommonEntity::getMyUserEntity(), nullptr);
}

}  // namespace
