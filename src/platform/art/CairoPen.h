#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

namespace platform {

struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;
    static constexpr Rgba hex(uint32_t rgb, double alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                alpha};
    }
    Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double shortSide() const { return w < h ? w : h; }
};

// The few drawing moves every painter shares: rounded shapes, gentle gradients and labels.
class CairoPen {
public:
    explicit CairoPen(cairo_t* cr) : cr_(cr) {}

    cairo_t* cairo() const { return cr_; }

    void roundedRect(const Box& box, double radius) const;
    // Top-rounded tab outline.
    void tabShape(const Box& box, double radius) const;
    void fill(Rgba colour) const;
    void fillVertical(const Box& box, Rgba top, Rgba bottom) const;
    // A glow from the centre outwards, for discs, medallions and lamps.
    void fillRadial(double cx, double cy, double radius, Rgba inner, Rgba outer) const;
    void stroke(Rgba colour, double width) const;
    // Glossy highlight over the upper part of a rounded shape.
    void sheen(const Box& box, double radius, double strength) const;
    void circle(double cx, double cy, double radius) const;
    // The bright bar along the foot of the current tab, readable beside its neighbours.
    void currentMark(const Box& tab) const;
    // Fills the area with a round gradient from inner to outer radius around (cx, cy),
    // the outer colour beyond it.
    void radialFade(const Box& area, double cx, double cy, double inner, double outer, Rgba from,
                    Rgba to) const;
    // Regular star with the given number of points.
    void star(double cx, double cy, double outer, double inner, int points) const;

    // Centres one line of text in the box, shrinking the font until it fits.
    void label(std::string_view text, const Box& box, double pixelSize, Rgba colour) const;
    // The same with a dark rim round each glyph, so the words read over any picture.
    void outlinedLabel(std::string_view text, const Box& box, double pixelSize, Rgba colour,
                       Rgba outline) const;
    // The same over a soft dark shadow just below it, readable on any face.
    void shadowedLabel(std::string_view text, const Box& box, double pixelSize, Rgba colour) const;

private:
    void showLabel(std::string_view text, const Box& box, double pixelSize, Rgba colour,
                   const Rgba* outline) const;

    cairo_t* cr_;
};

}  // namespace platform
