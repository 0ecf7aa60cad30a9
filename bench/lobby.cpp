// The lobby's table list: building the catalogue, live single-row updates of a shown list, one
// scroll frame of it, and a room of 10,000 tables built, shown and drawn, each beside a bare
// reference that does the same work plainly.
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>
#include <sys/resource.h>

#include <charconv>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "zado/ui/lobby/GameLobbyGpuUI.h"
#include "zado/util/TableVariant.h"

using namespace zado::ui::lobby;

namespace {

constexpr int kTables = 1000;
constexpr int kShownRows = 500;
// Twice kShownRows, so a pass over i % kShownRows + 1 reaches each game table exactly two times.
constexpr int kUpdates = 1000;
// The big room: 10,000 tables, the first half of them game tables.
constexpr int kBigRoomTables = 10000;
constexpr int kBigRoomGameTables = kBigRoomTables / 2;

// A room of 1,000 tables: 1-500 game tables, 501-1000 rest tables; every tenth a sun table.
bool isGameTable(int id) {
    // kShownRows is also the last game table's id, so the size of the shown list and the split
    // between game and rest tables change together.
    return id >= 1 && id <= kShownRows;
}
bool isRestTable(int id) {
    return id > kShownRows && id <= kTables;
}
bool isSunTable(int id) {
    // Independent of the game and rest ranges: table 10 is both a game table and a sun table,
    // table 510 both a rest table and a sun table.
    return id % 10 == 0;
}
// Fills the classifier slots for which these rooms have no tables.
bool noTable(int) {
    return false;
}
// The first two parameters are there to fit the naming slot of LobbyTableClasses; the id alone
// decides the name, so 7 gives "游戏场7室(2.0)".
std::string tableName(const std::string&, int, int id) {
    return "游戏场" + std::to_string(id) + "室(2.0)";
}

bool isBigRoomGameTable(int id) {
    return id >= 1 && id <= kBigRoomGameTables;
}
bool isBigRoomRestTable(int id) {
    return id > kBigRoomGameTables && id <= kBigRoomTables;
}

const LobbyTableClasses& bigRoom(const zado::util::TableVariant::Traits& /*variant*/) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The slots go by position: game first, rest third, sun seventh, the naming function
    // last. The predicates share one signature, so a swapped pair would still compile.
    static const LobbyTableClasses classes({&isBigRoomGameTable, &noTable, &isBigRoomRestTable,
                                            &noTable, &noTable, &noTable, &isSunTable, &noTable,
                                            &tableName});
    return classes;
}

// The variant is ignored, so the classes stay the same whichever variant is set on the model.
const LobbyTableClasses& wideRoom(const zado::util::TableVariant::Traits& /*variant*/) {
    static const LobbyTableClasses classes({&isGameTable, &noTable, &isRestTable, &noTable,
                                            &noTable, &noTable, &isSunTable, &noTable, &tableName});
    return classes;
}

std::string tableString(int id, int round) {
    // The day is non-zero for one table in four, from 1 to 9, and the players run from 0 to 16.
    // For id 3 and round 1 the sum is 4, which gives day 4 % 9 + 1 = 5 and 4 players: "3,5,4,-1".
    // Raising the round by one always changes the player count, so the string differs from the
    // round before.
    const int day = (id + round) % 4 == 0 ? (id + round) % 9 + 1 : 0;
    return std::to_string(id) + "," + std::to_string(day) + "," +
           std::to_string((id + round) % 17) + ",-1";
}

// Round 0 of every table, keyed by "chairStatus" and the id. buildPlainTables looks the tables up
// by the same key, so the prefix must match there.
GameLobbyTableInfoRealListUI::ChairStatusData roomData(int tables = kTables) {
    GameLobbyTableInfoRealListUI::ChairStatusData data;
    for (int id = 1; id <= tables; ++id) {
        data["chairStatus" + std::to_string(id)] = tableString(id, 0);
    }
    return data;
}

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, hence the division. The figure is the peak of the whole
    // process and never falls, so a benchmark run after a larger one reports at least the larger
    // one's peak; run one alone with a filter to see its own.
    state.counters["peakRSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The reference's plain record of one table.
struct PlainTable {
    int id = 0;
    std::string name;
    int day = 0;
    int people = 0;
    std::string progress;
    std::string owner;
};

int plainNumber(std::string_view text) {
    int value = 0;
    // On empty, non-numeric or out-of-range text from_chars leaves value untouched, so the result
    // is 0. A leading minus is accepted: "-1" gives -1.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Splits a table string into its record and words its name and progress, as any code that
// shows it must.
void plainFill(PlainTable& table, std::string_view text) {
    // The fields are views into the caller's text, so nothing is copied until the owner is stored
    // below.
    std::string_view fields[4];
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t comma = text.find(',');
        fields[k] = text.substr(0, comma);
        // After the last comma the remaining text becomes empty, so a string with fewer than four
        // fields leaves the others empty, and their numbers read as 0.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    // The name comes from table.id and not from the first field, so the caller must set the id
    // before calling.
    table.name = tableName("Zado", 0, table.id);
    table.day = plainNumber(fields[1]);
    table.people = plainNumber(fields[2]);
    // A running day takes precedence over the player count: "3,5,4,-1" reads "第5天", while with day
    // 0 the count decides between the empty room and the waiting one.
    table.progress = table.day != 0      ? "第" + std::to_string(table.day) + "天"
                     : table.people == 0 ? "空房间"
                                         : "等待开始";
    table.owner = std::string(fields[3]);
}

// The reference's records of the tables 1 to count.
void buildPlainTables(std::vector<PlainTable>& tables,
                      const GameLobbyTableInfoRealListUI::ChairStatusData& data, int count) {
    // Clearing keeps the vector's capacity, so repeated passes don't pay for its growth again, but
    // the records and their strings are made anew. Pointers to the old records are invalid from
    // here on.
    tables.clear();
    for (int id = 1; id <= count; ++id) {
        // The reference is used up before the next emplace_back, which may move the records.
        PlainTable& table = tables.emplace_back();
        table.id = id;
        // at() throws if a table is absent, so the data must hold every id from 1 to count.
        plainFill(table, data.at("chairStatus" + std::to_string(id)));
    }
}

void BM_BuildCatalogue(benchmark::State& state) {
    // Made before the loop, so that composing the strings isn't timed.
    const auto data = roomData();
    GameLobbyTableInfoRealListUI model(&wideRoom);
    for (auto _ : state) {
        model.buildAllTableInfo(kTables, data, "Zado");
        // Makes the compiler treat the model's memory as read here, so the writes of the build
        // can't be dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTables);
    reportPeakMemory(state);
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMicrosecond);

// The list shown sorted by the number of players, and the same order of plain records.
void BM_SortByPlayers(benchmark::State& state) {
    GameLobbyTableInfoRealListUI model(&wideRoom);
    // The catalogue is built once, outside the timing; the loop measures just the sorted showing.
    model.buildAllTableInfo(kTables, roomData(), "Zado");
    for (auto _ : state) {
        model.showTableListByType("RenShu", 0, 0);
        benchmark::DoNotOptimize(model.getUIList().data());
    }
    state.SetItemsProcessed(state.iterations() * kTables);
    reportPeakMemory(state);
}
BENCHMARK(BM_SortByPlayers)->Unit(benchmark::kMicrosecond);

void BM_SortByPlayersBare(benchmark::State& state) {
    const auto data = roomData();
    // Sized once and never grown, because the sort works on pointers to these records.
    std::vector<PlainTable> tables(kTables);
    for (int id = 1; id <= kTables; ++id) {
        tables[static_cast<std::size_t>(id - 1)].id = id;
        plainFill(tables[static_cast<std::size_t>(id - 1)],
                  data.at("chairStatus" + std::to_string(id)));
    }
    std::vector<const PlainTable*> shown(tables.size());
    for (auto _ : state) {
        // Refilled in table order on every pass. Without this, the second pass would sort a list
        // that is already sorted and measure less work.
        std::transform(tables.begin(), tables.end(), shown.begin(),
                       [](const PlainTable& table) { return &table; });
        std::ranges::sort(shown, [](const PlainTable* a, const PlainTable* b) {
            // The id breaks ties, which makes the order definite although the sort isn't stable:
            // tables 17 and 34 both have 0 players, and 17 comes first.
            return std::pair{a->people, a->id} < std::pair{b->people, b->id};
        });
        benchmark::DoNotOptimize(shown.data());
    }
    state.SetItemsProcessed(state.iterations() * kTables);
    reportPeakMemory(state);
}
BENCHMARK(BM_SortByPlayersBare)->Unit(benchmark::kMicrosecond);

void BM_BuildCatalogueBare(benchmark::State& state) {
    const auto data = roomData();
    // Kept across the passes, so after the first one the vector already has room for all the
    // records.
    std::vector<PlainTable> tables;
    for (auto _ : state) {
        buildPlainTables(tables, data, kTables);
        benchmark::DoNotOptimize(tables.data());
    }
    state.SetItemsProcessed(state.iterations() * kTables);
    reportPeakMemory(state);
}
BENCHMARK(BM_BuildCatalogueBare)->Unit(benchmark::kMicrosecond);

// The lobby list view on the GPU layer, showing the 500 game tables.
struct ShownList {
    platform::Stage stage;
    std::shared_ptr<GameLobbyGpuUI> view;
    int rebuilds = 0;
    // Declared last and so destroyed first, before the counter its callback writes to and the view
    // whose model it listens to.
    platform::Subscription onRebuild;

    ShownList() {
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
        // Created in the constructor's body rather than as an initialiser, so that the art is
        // already open when the view is built.
        view = stage.gpuRoot().addChild(std::make_shared<GameLobbyGpuUI>(
            std::make_shared<GameLobbyTableInfoRealListUI>(&wideRoom)));
        auto& model = *view->tableModel();
        model.setVariant(zado::util::TableVariant::of("yuyin"));
        model.buildAllTableInfo(kTables, roomData(), "Zado");
        model.showTableListByType("YouXiJinCheng", 0, LobbyTableClasses::kGameArea);
        // Subscribed after the first build and showing, so the count covers just what the measured
        // updates cause. The callback holds this object's address, so a ShownList must stay where
        // it was constructed.
        onRebuild = model.addEventListener(
            GameLobbyTableInfoRealListUI::RESET_SCROLL_CONTAINER_EVENT, [this] { ++rebuilds; });
    }
    ~ShownList() { platform::ArtLibrary::reset(); }
};

void BM_SingleRowUpdates(benchmark::State& state) {
    ShownList shown;
    auto& model = *shown.view->tableModel();
    std::vector<std::string> updates[2];
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kUpdates; ++i) {
            // Prepared outside the timing. The rounds used are 1 and 2 because the model was
            // filled with round 0, so the first pass already brings new values. Within a pass the
            // second 500 updates repeat the strings of the first 500.
            updates[round].push_back(tableString(i % kShownRows + 1, round + 1));
        }
    }
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < kUpdates; ++i) {
            model.resetOneTableInfo(i % kShownRows + 1, updates[round][i]);
        }
        // Switches between the two sets, so a pass never begins with the values the last one left.
        round ^= 1;
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
    // The total over all iterations of the run, not a count per iteration.
    state.counters["listRebuilds"] = shown.rebuilds;
    reportPeakMemory(state);
}
BENCHMARK(BM_SingleRowUpdates)->Unit(benchmark::kMicrosecond);

// The same updates into plain records; a record whose row is in view (the first nine rows)
// lays its four texts out again, as a redrawn row must.
void BM_SingleRowUpdatesBare(benchmark::State& state) {
    std::vector<PlainTable> tables(kShownRows);
    std::unordered_map<int, PlainTable*> byId;
    for (int id = 1; id <= kShownRows; ++id) {
        tables[id - 1].id = id;
        // The map keeps addresses into tables, which therefore must not be resized after this.
        byId[id] = &tables[id - 1];
    }
    std::vector<std::string> updates[2];
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kUpdates; ++i) {
            updates[round].push_back(tableString(i % kShownRows + 1, round + 1));
        }
    }
    // The default font map belongs to Pango and isn't released here; the context, layout and font
    // description are owned by this function and freed at the end.
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(fonts);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC 24px");
    pango_layout_set_font_description(layout, font);
    constexpr int kRowsInView = 9;
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < kUpdates; ++i) {
            PlainTable& table = *byId.at(i % kShownRows + 1);
            plainFill(table, updates[round][i]);
            // Ids 1 to 9 come round twice in a pass, so 18 of the 1000 updates lay out text, four
            // layouts each.
            if (table.id <= kRowsInView) {
                const std::string people = std::to_string(table.people) + "/20";
                const std::string grade = table.id % 10 == 0 ? "太阳" : "平民";
                const std::string* texts[] = {&table.name, &people, &table.progress, &grade};
                for (const std::string* text : texts) {
                    pango_layout_set_text(layout, text->c_str(), -1);
                    int width = 0;
                    int height = 0;
                    // Pango lays text out lazily. Asking for the size forces the work; setting the
                    // text alone would leave it undone.
                    pango_layout_get_pixel_size(layout, &width, &height);
                    benchmark::DoNotOptimize(width);
                }
            }
        }
        benchmark::DoNotOptimize(tables.data());
        round ^= 1;
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    state.SetItemsProcessed(state.iterations() * kUpdates);
    reportPeakMemory(state);
}
BENCHMARK(BM_SingleRowUpdatesBare)->Unit(benchmark::kMicrosecond);

// A scroll of 37 pixels and the frame that shows it, back and forth over the whole list.
void BM_ScrollFrame(benchmark::State& state) {
    ShownList shown;
    auto& list = *shown.view->tableList();
    platform::Renderer renderer(shown.stage, 720, 1280);
    // The first full frame is drawn before the loop, so its cost stays out of the scroll timing.
    renderer.render();
    double step = 37;
    for (auto _ : state) {
        double next = list.scrollPosition() + step;
        // Turns round at either end instead of stopping there: from 0 with step -37 the next
        // position would be -37, so the step becomes 37 and the list moves to 37.
        if (next > list.maxScrollPosition() || next < 0) {
            step = -step;
            next = list.scrollPosition() + step;
        }
        list.setScrollPosition(next);
        benchmark::DoNotOptimize(renderer.renderIfChanged());
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond);

// The lobby rows drawn with cairo and pango directly: each row's bar, grade icon and four
// texts, the texts laid out afresh.
struct BareRows {
    // The members are initialised before this body runs, in the order of their declaration: the
    // context needs the frame, and the layout needs the context. The art library must be open
    // before a BareRows is made, since the two pictures are fetched from it.
    BareRows() {
        pango_layout_set_font_description(layout, font);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    }
    // The raw cairo and pango handles are released in the destructor, so a copy would release them
    // twice.
    BareRows(const BareRows&) = delete;
    BareRows& operator=(const BareRows&) = delete;
    ~BareRows() {
        pango_font_description_free(font);
        g_object_unref(layout);
        cairo_destroy(cr);
    }

    // y is the top of the row in frame pixels; the bar starts 30 pixels from the left, and the
    // icon and columns are offset from there.
    void drawRow(double y, const std::string (&texts)[4]) {
        static constexpr double kColumnX[] = {20, 235, 360, 540};
        static constexpr double kColumnWidth[] = {200, 120, 130, 94};
        cairo_set_source_surface(cr, bar->surface(), 30, y);
        cairo_paint(cr);
        cairo_set_source_surface(cr, icon->surface(), 30 + 510, y + 27);
        cairo_paint(cr);
        for (int k = 0; k < 4; ++k) {
            // Pango measures in units of 1/PANGO_SCALE, so a 200-pixel column is passed as 204800.
            // The width is also what the centred alignment works against.
            pango_layout_set_width(layout, static_cast<int>(kColumnWidth[k] * PANGO_SCALE));
            pango_layout_set_text(layout, texts[k].c_str(), -1);
            // Painting the icon left its surface as the source, so the colour must be set before
            // text is shown.
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_move_to(cr, 30 + kColumnX[k], y + 27);
            pango_cairo_show_layout(cr, layout);
        }
    }
    void finish() {
        // Completes pending cairo drawing before the pixel is read straight from the picture.
        cairo_surface_flush(frame->surface());
        benchmark::DoNotOptimize(frame->pixel(100, 300));
    }

    std::shared_ptr<const platform::Picture> bar = platform::ArtLibrary::picture("RoomBarPicBM");
    std::shared_ptr<const platform::Picture> icon =
        platform::ArtLibrary::picture("TableGradeMinPicBM");
    std::shared_ptr<platform::Picture> frame = platform::Picture::create(720, 1280);
    cairo_t* cr = cairo_create(frame->surface());
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC 24px");
};

// The same visible rows drawn bare, as the rows change under the scroll.
void BM_ScrollFrameBare(benchmark::State& state) {
    platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    {
        BareRows rows;
        double scroll = 0;
        double step = 37;
        // 500 rows of 88 pixels less a view 740 high: 43260.
        const double maxScroll = kShownRows * 88.0 - 740;
        for (auto _ : state) {
            if (scroll + step > maxScroll || scroll + step < 0) {
                step = -step;
            }
            scroll += step;
            // Saved and restored around each frame, because cairo_clip can only narrow the region;
            // restoring is what lifts it.
            cairo_save(rows.cr);
            cairo_rectangle(rows.cr, 30, 260, 670, 740);
            cairo_clip(rows.cr);
            cairo_set_source_rgb(rows.cr, 0.1, 0.1, 0.2);
            // Fills just the clipped list area, which wipes the rows of the last frame.
            cairo_paint(rows.cr);
            // The topmost row that is at least partly in view. At scroll 100 it is row 1, drawn at
            // 260 + 88 - 100 = 248, and the clip cuts off its upper 12 pixels. Ten rows are enough
            // to cover 740 pixels even with a partial row at both ends; the second bound stops at
            // the end of the list.
            const int first = static_cast<int>(scroll / 88);
            for (int row = first; row <= first + 9 && row < kShownRows; ++row) {
                const std::string texts[] = {tableName("", 0, row + 1),
                                             std::to_string(row % 17) + "/20",
                                             row % 4 == 0 ? "第3天" : "等待开始", "平民"};
                rows.drawRow(260 + row * 88.0 - scroll, texts);
            }
            cairo_restore(rows.cr);
            rows.finish();
        }
    }
    // Reset comes after the inner block, once rows has let go of its pictures and handles.
    platform::ArtLibrary::reset();
    reportPeakMemory(state);
}
BENCHMARK(BM_ScrollFrameBare)->Unit(benchmark::kMillisecond);

// A room of 10,000 tables arriving: the catalogue built, the game tables shown in table order
// and the frame drawn whole.
void BM_ShowTenThousandTables(benchmark::State& state) {
    platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    {
        // The strings are prepared once; the timing starts with the catalogue built from them.
        const auto data = roomData(kBigRoomTables);
        platform::Stage stage;
        auto view = stage.gpuRoot().addChild(std::make_shared<GameLobbyGpuUI>(
            std::make_shared<GameLobbyTableInfoRealListUI>(&bigRoom)));
        auto& model = *view->tableModel();
        model.setVariant(zado::util::TableVariant::of("yuyin"));
        platform::Renderer renderer(stage, 720, 1280);
        for (auto _ : state) {
            model.buildAllTableInfo(kBigRoomTables, data, "Zado");
            model.showTableListByType("YouXiJinCheng", 0, LobbyTableClasses::kGameArea);
            // Draws the whole frame, unlike the renderIfChanged of the scroll benchmark.
            renderer.render();
            benchmark::DoNotOptimize(renderer.frame().pixel(100, 300));
        }
        state.counters["rows"] = static_cast<double>(model.getUIList().size());
        reportPeakMemory(state);
    }
    // The block above has ended by now, so the renderer, view and stage are gone before the art is
    // reset.
    platform::ArtLibrary::reset();
}
BENCHMARK(BM_ShowTenThousandTables)->Unit(benchmark::kMillisecond);

// The bare reference: plain records of the 10,000 tables, the game tables picked out in table
// order, and a frame of the rows in view drawn bare.
void BM_ShowTenThousandTablesBare(benchmark::State& state) {
    platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    {
        const auto data = roomData(kBigRoomTables);
        BareRows rows;
        std::vector<PlainTable> tables;
        std::vector<const PlainTable*> shown;
        for (auto _ : state) {
            buildPlainTables(tables, data, kBigRoomTables);
            // The pointers from the last pass went stale when buildPlainTables cleared the
            // records, so the list is emptied and filled again after every build.
            shown.clear();
            for (const PlainTable& table : tables) {
                if (isBigRoomGameTable(table.id)) {
                    shown.push_back(&table);
                }
            }
            cairo_set_source_rgb(rows.cr, 0, 0, 0);
            cairo_paint(rows.cr);
            // At most ten rows: the last starts at 260 + 9 * 88 = 1052, within the 1280-pixel
            // frame. No clip is needed, as the whole frame was painted over first.
            for (std::size_t row = 0; row < 10 && row < shown.size(); ++row) {
                const PlainTable& table = *shown[row];
                const std::string texts[] = {table.name, std::to_string(table.people) + "/20",
                                             table.progress,
                                             isSunTable(table.id) ? "太阳" : "平民"};
                rows.drawRow(260 + static_cast<double>(row) * 88.0, texts);
            }
            rows.finish();
        }
        // Reads just the size, which is 5000 here, for comparison with the counter of the same
        // name in the benchmark above.
        state.counters["rows"] = static_cast<double>(shown.size());
    }
    platform::ArtLibrary::reset();
    reportPeakMemory(state);
}
BENCHMARK(BM_ShowTenThousandTablesBare)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it must stand outside the unnamed namespace. The BENCHMARK lines have
// registered their functions during static initialisation, before main runs them.
BENCHMARK_MAIN();
