/*
 * Checks a cover that dims what lies beneath it and keeps touches from getting through. The first
 * test sets the client and screen type before building each cover, then looks at its size, the
 * target of a tap and a rendered pixel. The second resizes a cover that is on no stage.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/render/Renderer.h"
#include "support/ShellFixture.h"
#include "zado/ui/shell/TransparentShelterUI.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

using platform::Sprite;
using zado::ui::shell::TransparentShelterUI;
using zado::util::ApplicationConst;
using zado::util::ZadoGameConst;

namespace {

class TransparentShelterUITest : public ShellFixture {};

TEST_F(TransparentShelterUITest, DrawsByClientTypeAndAlwaysBlocksTouches) {
    struct Case {
        const char* clientType;
        const char* screenType;
        int realWidth;
        double drawnWidth;
        bool drawn;
    };
    // Only the ipad case takes over its real width; iphone5 has 640 but is covered at 720. ios
    // draws nothing visible, yet has the same size and blocks touches like the others.
    for (const Case& c :
         {Case{"android", "", 720, 720, true}, Case{"mobile", "iphone5", 640, 720, true},
          Case{"mobile", "ipad", 768, 768, true}, Case{"ios", "", 720, 720, false}}) {
        ApplicationConst::CLIENTTYPE = c.clientType;
        ZadoGameConst::SCREEN_TYPE = c.screenType;
        ZadoGameConst::SCREEN_REAL_WIDTH = c.realWidth;
        auto beneath = stage.addChild(std::make_shared<Sprite>());
        beneath->graphics().beginFill(0xFF0000);
        beneath->graphics().drawRect(0, 0, 720, 1280);
        int beneathTaps = 0;
        auto counting = beneath->onTap([&beneathTaps] { ++beneathTaps; });
        auto shelter = stage.addChild(std::make_shared<TransparentShelterUI>());

        EXPECT_DOUBLE_EQ(shelter->alpha(), 0.7) << c.clientType;
        EXPECT_DOUBLE_EQ(shelter->width(), c.drawnWidth) << c.clientType;
        EXPECT_DOUBLE_EQ(shelter->height(), 1280) << c.clientType;
        tap(700, 1270);
        EXPECT_EQ(beneathTaps, 0) << c.clientType;
        EXPECT_EQ(stage.hitTarget({700, 1270}), shelter.get()) << c.clientType;
        // A tenth of the stage's 720 by 1280, so pixel (36, 64) shows the middle of the stage.
        platform::Renderer renderer(stage, 72, 128);
        renderer.render();
        // The shift and mask take out the red part, which is 0xFF for the bare sprite. A black
        // cover at alpha 0.7 would leave about 0.3 * 255 = 76, or 0x4C, below the limit of 0x60.
        const uint32_t red = (renderer.frame().pixel(36, 64) >> 16) & 0xFF;
        if (c.drawn) {
            EXPECT_LT(red, 0x60) << c.clientType;
        } else {
            EXPECT_EQ(red, 0xFFu) << c.clientType;
        }
        stage.removeChildren();
    }
}

TEST_F(TransparentShelterUITest, SetSizeRedrawsAndKeepsTheAlpha) {
    TransparentShelterUI shelter;
    // 0 differs from the 0.7 of a new cover, so a redraw that set the alpha afresh would show.
    shelter.setAlpha(0);
    shelter.setSize(146, 185);
    EXPECT_DOUBLE_EQ(shelter.width(), 146);
    EXPECT_DOUBLE_EQ(shelter.height(), 185);
    EXPECT_DOUBLE_EQ(shelter.alpha(), 0);
    // The cover is hit even at alpha 0, up to its new edges: 145 lies within the width of 146, and
    // 147 does not.
    EXPECT_TRUE(shelter.hitsLocal({145, 184}));
    EXPECT_FALSE(shelter.hitsLocal({147, 10}));
}

}  // namespace
