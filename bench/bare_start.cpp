// The bare reference of the client's cold start and memory: a process that starts SDL, draws
// one text with pango into a 720 x 1280 cairo image, announces itself as the client's driver
// does and answers every line on its standard input until it ends, writing the image as a PNG
// when a line asks for a screenshot (as the client's driver writes its frame).
// bench/startup_memory.py runs it beside the client.
#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

int main() {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 720, 1280);
    cairo_t* cr = cairo_create(frame);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Sans 18");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "欢迎来到游戏 Welcome", -1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 40, 600);
    pango_cairo_show_layout(cr, layout);
    cairo_surface_flush(frame);
    std::cout << "{\"event\": \"ready\"}" << std::endl;
    constexpr std::string_view kPathKey = "\"path\": \"";
    for (std::string line; std::getline(std::cin, line);) {
        if (const auto key = line.find(kPathKey); key != std::string::npos) {
            const auto begin = key + kPathKey.size();
            const std::string path = line.substr(begin, line.find('"', begin) - begin);
            cairo_surface_write_to_png(frame, path.c_str());
        }
        std::cout << "{\"ok\": true}" << std::endl;
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(frame);
    SDL_Quit();
    return 0;
}
