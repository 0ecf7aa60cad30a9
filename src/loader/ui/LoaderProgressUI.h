#pragma once

#include <memory>
#include <string_view>

#include "loader/res/LoaderPicture.h"
#include "loader/ui/LoaderTextField.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace loader::ui {

// The progress bar: its background, the fill behind a mask that shows the loaded share of it,
// and the bytes text over both. Full until the first value arrives.
class LoaderProgressUI : public platform::Sprite {
public:
    static constexpr double kFillX = 7;
    static constexpr double kFillY = 7;
    static constexpr double kFillWidth = 704;
    static constexpr double kTextWidth = 444;
    static constexpr double kTextHeight = 49;
    static constexpr double kTextY = 5;

    LoaderProgressUI();
    std::string className() const override { return "LoaderProgressUI"; }

    void setLoaderProgressText(std::string_view text) { text_->setValue(text); }
    // The fraction is clamped to 0..1; one that is no number shows an empty bar.
    void showLoadProgress(double fraction);

    const platform::Shape& fillMask() const { return *mask_; }
    const LoaderTextField& progressText() const { return *text_; }

private:
    void drawMask(double width);

    std::shared_ptr<res::LoaderPicture> background_;
    std::shared_ptr<res::LoaderPicture> fill_;
    std::shared_ptr<platform::Shape> mask_;
    std::shared_ptr<LoaderTextField> text_;
    double maskHeight_ = 0;
};

}  // namespace loader::ui
