/*
 * Follows a pet from the load request to the screen with body and motion files taken from a local
 * store. The holder's visibility serves as the sign that loading is done, so the tests turn the
 * event loop until it changes, or for a fixed time when it must not change.
 */
#include "zado/ui/wardrobe/PetFigureHolder.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../../killpetfigure/PetFixture.h"

namespace zado::ui::wardrobe {
namespace {

class PetFigureHolderTest : public PetFixture {
protected:
    PetFigureHolderTest() {
        stage.addChild(holder);
        store("Body_4.zanim", petfixture::bodyFile());
        store("portrait_3_1.zanim", petfixture::motionFile(24));
    }
    bool loaded() const { return holder->visible(); }

    std::shared_ptr<PetFigureHolder> holder = std::make_shared<PetFigureHolder>(loop);
};

TEST_F(PetFigureHolderTest, ShowsThePetOnceLoadedPlayingAndHidesItForAnEmptyString) {
    holder->loadPetFigure(kCdn, "4", 0, 1, 2);
    EXPECT_FALSE(holder->visible()) << "hidden until the pet has loaded";
    ASSERT_TRUE(pump([&] { return loaded(); }));
    EXPECT_EQ(holder->petView().numChildren(), 1u);
    EXPECT_TRUE(holder->petView().pet().pane().isPlaying());

    // An empty string takes the view's child away and stops the animation, beyond merely hiding
    // the holder.
    holder->loadPetFigure(kCdn, "", 0, 1, 2);
    EXPECT_FALSE(holder->visible());
    EXPECT_EQ(holder->petView().numChildren(), 0u);
    EXPECT_FALSE(holder->petView().pet().pane().isPlaying());
}

TEST_F(PetFigureHolderTest, APetRemovedWhileLoadingStaysAway) {
    holder->loadPetFigure(kCdn, "4", 0, 1, 2);
    holder->removePetFigure();
    // Nothing is expected to change, so there is no state to wait for. Twenty turns of the loop
    // give a late load the chance to show itself.
    for (int pass = 0; pass < 20; ++pass) {
        loop.runOnce(10);
    }
    EXPECT_FALSE(holder->visible());
    EXPECT_EQ(holder->petView().numChildren(), 0u);
}

}  // namespace
}  // namespace zado::ui::wardrobe
