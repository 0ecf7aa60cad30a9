#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/display/ViewFinder.h"
#include "platform/http/ScriptedHttpClient.h"
#include "support/LetterRequests.h"
#include "support/RecordingMessageSink.h"
#include "support/ShellFixture.h"
#include "zado/community/FamilyUI.h"
#include "zado/entity/UserEntity.h"
#include "zado/ui/community/FamilyScreenUI.h"
#include "zado/web/WebRequestPoster.h"

// The family screen and its controller on a stage, a scripted web service and a recording game
// socket; the player "alice" of the service "http://service".
class FamilyFixture : public ShellFixture, protected zado::testsupport::ScriptedLetterService {
protected:
    using Screen = zado::ui::community::FamilyScreenUI;

    FamilyFixture() {
        stage.addChild(screen->view());
        user->setUsername("alice");
        user->setPwd("alice123");
        user->setUrl("http://service");
        user->setUid(10001);
    }

    // The family information reply of a family "狼族" whose members are, in order, at these
    // positions, uids 10001 up; the player at `position`.
    static std::string familyInfo(int position, const std::vector<int>& memberPositions,
                                  const std::string& names = "") {
        std::string members;
        for (std::size_t index = 0; index < memberPositions.size(); ++index) {
            const std::string uid = std::to_string(10001 + index);
            members += "<m><a>" + (index == 0 && !names.empty() ? names : "member" + uid) +
                       "</a><b>" + std::to_string(memberPositions[index]) +
                       "</b><c>300</c><d>5</d><e>6</e><f>" + uid + "</f></m>";
        }
        return "<r><mp>" + std::to_string(position) +
               "</mp><fi><a>狼族</a><b>WL</b><c>alice</c><d>" +
               std::to_string(memberPositions.size()) +
               "</d><e>old notice</e><f>88</f><g>1</g></fi><fami>" + members +
               "</fami><afi><x><a>狼族</a></x></afi></r>";
    }

    // Opens the screen as the lobby does and answers its family information request.
    void enter(const std::string& reply) {
        controller.initFamilyInfo(user, socket);
        respondLast(reply);
    }

    // The prompt shown on the family screen, or "" when none is.
    std::string prompt() {
        auto* text = platform::ViewFinder::findByName(*screen->view(), "messageText");
        return text == nullptr ? "" : static_cast<platform::TextField*>(text)->text();
    }
    // Takes the prompt off, as a tap on it would.
    void closePrompt() {
        if (auto* text = platform::ViewFinder::findByName(*screen->view(), "messageText")) {
            if (text->parent() != nullptr && text->parent()->parent() == screen->view().get()) {
                ASSERT_TRUE(tapOn(*text));
            }
        }
    }
    // Whether the view lies directly on the family screen (a pop-up, a menu, a dialog).
    bool onRoot(const platform::DisplayObject& view) const {
        return view.parent() == screen->view().get();
    }
    platform::DisplayObject& named(std::string_view name) {
        auto* view = platform::ViewFinder::findByName(stage, name);
        EXPECT_NE(view, nullptr) << name;
        return *view;
    }
    // Whether the view of that name is on the stage and neither it nor a parent is hidden.
    bool onScreen(std::string_view name) {
        const platform::DisplayObject* view =
            platform::ViewFinder::findByName(*screen->view(), name);
        if (view == nullptr || view->root() != &stage) {
            return false;
        }
        for (; view != nullptr; view = view->parent()) {
            if (!view->visible()) {
                return false;
            }
        }
        return true;
    }
    platform::TextField& field(std::string_view name) {
        return static_cast<platform::TextField&>(named(name));
    }
    void type(std::string_view fieldName, std::string_view text) {
        zado::testsupport::TestFinger::type(stage, field(fieldName), text);
    }
    // Taps the member row at that index.
    ::testing::AssertionResult tapRow(std::size_t index) {
        return tapOn(*screen->myFamilyUI()->table()->detail()->getChildAt(index));
    }

    zado::web::WebRequestPoster poster{http};
    std::shared_ptr<Screen> screen = std::make_shared<Screen>(loop);
    zado::community::FamilyUI controller{poster, screen};
    std::shared_ptr<zado::entity::UserEntity> user = std::make_shared<zado::entity::UserEntity>();
    std::shared_ptr<zado::testsupport::RecordingMessageSink> socket =
        std::make_shared<zado::testsupport::RecordingMessageSink>();
};
