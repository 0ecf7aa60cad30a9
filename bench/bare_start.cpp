// The bare reference of the client's cold start, memory and idle cost: a process that starts
// SDL, draws one text with pango into a 720 x 1280 cairo image, announces itself as the client's
// driver does and answers every line on its standard input until it ends, writing the image as a
// PNG when a line asks for a screenshot (as the client's driver writes its frame).
// With --window it also shows the image in an SDL window (drawn into the window's own pixels, as
// the client's window is) and sleeps in SDL's event wait between lines and window events: the
// least a process showing a window can cost.
// With --splash-frames N it first plays a clip of N frames at the art library's clip rate into
// the image (one painted frame per tick, as a splash plays before the first screen): the bare
// form of a start that shows a splash.
// bench/startup_memory.py, bench/launcher_start.py and bench/evening.py run it beside the client.
#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kClipFramesPerSecond = 24;

void answer(cairo_surface_t* frame, const std::string& line) {
    constexpr std::string_view kPathKey = "\"path\": \"";
    if (const auto key = line.find(kPathKey); key != std::string::npos) {
        const auto begin = key + kPathKey.size();
        const std::string path = line.substr(begin, line.find('"', begin) - begin);
        cairo_surface_write_to_png(frame, path.c_str());
    }
    std::cout << "{\"ok\": true}" << std::endl;
}

void answerInput(cairo_surface_t* frame) {
    for (std::string line; std::getline(std::cin, line);) {
        answer(frame, line);
    }
}

void show(SDL_Window* window, cairo_surface_t* frame) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (target == nullptr) {
        return;
    }
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(frame), kWidth, kHeight, 32,
        cairo_image_surface_get_stride(frame), SDL_PIXELFORMAT_ARGB8888);
    SDL_BlitScaled(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window);
}

// The input is read on a thread of its own, each line handed to the window's thread as an
// event, so that the window's thread sleeps in one wait for both.
int runWindow(cairo_surface_t* frame) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth * 9 / 10, kHeight * 9 / 10, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    show(window, frame);
    const Uint32 lineEvent = SDL_RegisterEvents(1);
    std::thread reader([lineEvent] {
        for (std::string line; std::getline(std::cin, line);) {
            SDL_Event event{};
            event.type = lineEvent;
            event.user.data1 = new std::string(line);
            SDL_PushEvent(&event);
        }
        SDL_Event end{};
        end.type = SDL_QUIT;
        SDL_PushEvent(&end);
    });
    std::cout << "{\"event\": \"ready\"}" << std::endl;
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
        if (event.type == lineEvent) {
            const std::unique_ptr<std::string> line(static_cast<std::string*>(event.user.data1));
            answer(frame, *line);
        } else if (event.type == SDL_WINDOWEVENT) {
            show(window, frame);
        }
    }
    reader.join();
    SDL_DestroyWindow(window);
    return 0;
}

// Each frame is painted and then held until the next tick, so the clip takes its frames' time
// however fast the painting is. Without a splash the image is left as created, its pages
// untouched, as the memory benchmarks' bare reference has it.
void playSplash(cairo_t* cr, int frames) {
    if (frames == 0) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto tick = std::chrono::microseconds(1'000'000 / kClipFramesPerSecond);
    auto next = Clock::now();
    for (int frame = 1; frame <= frames; ++frame) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, static_cast<double>(frame) / frames);
        cairo_arc(cr, kWidth / 2.0, kHeight / 2.0, 285.0 * frame / frames, 0, 6.2832);
        cairo_fill(cr);
        next += tick;
        std::this_thread::sleep_until(next);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
}

struct Options {
    bool window = false;
    int splashFrames = 0;
};

Options readOptions(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument(argv[index]);
        if (argument == "--window") {
            options.window = true;
        } else if (argument == "--splash-frames" && index + 1 < argc) {
            options.splashFrames = std::max(0, std::atoi(argv[++index]));
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = readOptions(argc, argv);
    const bool window = options.window;
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | (window ? SDL_INIT_VIDEO : 0)) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(frame);
    playSplash(cr, options.splashFrames);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Sans 18");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "欢迎来到游戏 Welcome", -1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 40, 600);
    pango_cairo_show_layout(cr, layout);
    cairo_surface_flush(frame);
    int exitCode = 0;
    if (window) {
        exitCode = runWindow(frame);
    } else {
        std::cout << "{\"event\": \"ready\"}" << std::endl;
        answerInput(frame);
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(frame);
    SDL_Quit();
    return exitCode;
}
