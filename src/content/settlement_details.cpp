#include "content/settlement_details.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>

#include "art/ui/palette.hpp"
#include "art/ui/ui_kit.hpp"
#include "content/run_menus.hpp"
#include "core/death_menu_control.hpp"
#include "core/globalmanager.hpp"
#include "core/run_record.hpp"
#include "core/settlement_pages.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kept_keys.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/run_keeper.hpp"

namespace lf {

using namespace ui;
namespace pal = art::palette;

namespace {

// ---- Layout (panel units, from the panel's top-left) -------------------------------------

constexpr float kMargin = 40.f;
constexpr float kStripY = 126.f;
// Five equal cells across the panel inside its margins: (1680 - 80) / 5 = 320 units each.
constexpr float kStripCell = (settlement_details::kPanelSize.x - 2.f * kMargin) / 5.f;
constexpr float kTableY = 250.f;
constexpr float kTableWidth = 780.f;
constexpr float kRowHeight = 46.f;
// The charts take what the table leaves: they start at 40 + 780 + 60 = 880 and are 1680 - 880 - 40
// = 760 wide.
constexpr float kChartX = kMargin + kTableWidth + 60.f;
constexpr float kChartWidth = settlement_details::kPanelSize.x - kChartX - kMargin;
constexpr float kChartHeight = 240.f;
constexpr float kKillChartY = 250.f;
// The kill chart ends at 250 + 42 + 240 = 532, which leaves a gap of 20 above this one. Changing
// the chart or caption height means moving this too.
constexpr float kLevelChartY = 552.f;
constexpr float kCaptionHeight = 42.f;
// Inside a chart's frame: room for the value labels on the left and the minutes below.
constexpr float kPlotLeft = 70.f, kPlotRight = 24.f, kPlotTop = 22.f, kPlotBottom = 40.f;
constexpr float kLineThickness = 4.f;
constexpr float kDot = 12.f;
constexpr float kWidestBar = 56.f;
constexpr std::size_t kDottedPoints = 32;

// Table columns: x and width within the table.
struct Column {
    float x, w;
    TextAlign align;
};
constexpr Column kName{0.f, 200.f, TextAlign::Left};
constexpr Column kDamage{200.f, 170.f, TextAlign::Right};
constexpr Column kShareBar{392.f, 200.f, TextAlign::Left};
constexpr Column kShare{596.f, 84.f, TextAlign::Right};
constexpr Column kKills{680.f, 100.f, TextAlign::Right};

Label& text(GameObject& parent, std::string name, std::string s, Vec2 at, Vec2 size, float px,
            TextAlign align, Color color) {
    Label& l =
        makeLabel(parent, std::move(name), std::move(s), {Anchor::TopLeft, at, size}, px, align);
    l.color = color;
    return l;
}

// Plain coloured box placed from the parent's top-left. It takes no raycasts, so decoration laid
// over the page does not catch the pointer.
Image& rect(GameObject& parent, std::string name, Rect r, Color color) {
    auto& img = makeGroup(parent, std::move(name), {Anchor::TopLeft, {r.x, r.y}, {r.w, r.h}})
                    .addComponent<Image>();
    img.color = color;
    img.raycastTarget = false;
    return img;
}

std::string clock(int seconds) {
    seconds = std::max(seconds, 0);
    return DeathMenuControl::LifeTime(seconds / 60, seconds % 60);
}

// A small but real share reads <1% rather than 0%, so 0.004 is told apart from nothing. Each share
// is rounded by itself, so a column need not add up to exactly 100.
std::string percent(double share) {
    if (share <= 0.0) return "0%";
    if (share < 0.005) return "<1%";
    return std::to_string(int(std::lround(share * 100.0))) + "%";
}

// A chart: its caption and a framed plotting area; returns the frame, whose children are the
// plotted marks (placed from the frame's top-left).
GameObject& chartFrame(GameObject& panel, const char* name, const char* caption, float y) {
    GameObject& chart = makeGroup(
        panel, name, {Anchor::TopLeft, {kChartX, y}, {kChartWidth, kCaptionHeight + kChartHeight}});
    text(chart, "名", caption, {0.f, 0.f}, {kChartWidth, kCaptionHeight}, 32, TextAlign::Left,
         pal::kUiGoldLight);
    Image& frame =
        rect(chart, "图框", {0.f, kCaptionHeight, kChartWidth, kChartHeight}, pal::kUiPanelLight);
    frame.cornerRadius = 12.f;
    frame.borderWidth = 2.f;
    frame.borderColor = pal::kUiBorder.withAlpha(160);
    return frame.gameObject();
}

// The area left for marks inside the frame: 760 - 70 - 24 = 666 wide and 240 - 22 - 40 = 178 high.
constexpr float kPlotW = kChartWidth - kPlotLeft - kPlotRight;
constexpr float kPlotH = kChartHeight - kPlotTop - kPlotBottom;

// Faint lines at the plot's top and middle, and the value labels at the top and bottom.
void grid(GameObject& frame, const std::string& top, const std::string& bottom) {
    for (int i = 0; i < 2; ++i)
        rect(frame, "格" + std::to_string(i),
             {kPlotLeft, kPlotTop + kPlotH * 0.5f * float(i), kPlotW, 1.5f},
             pal::kUiPaperDim.withAlpha(50));
    rect(frame, "轴", {kPlotLeft, kPlotTop + kPlotH, kPlotW, 2.f}, pal::kUiPaperDim.withAlpha(140));
    // The label box is 28 high and starts 14 above the line, so it is centred on it; the bottom
    // label does the same at the axis.
    text(frame, "顶值", top, {0.f, kPlotTop - 14.f}, {kPlotLeft - 10.f, 28.f}, 22, TextAlign::Right,
         pal::kUiPaperDim)
        .bestFit = true;
    text(frame, "底值", bottom, {0.f, kPlotTop + kPlotH - 14.f}, {kPlotLeft - 10.f, 28.f}, 22,
         TextAlign::Right, pal::kUiPaperDim)
        .bestFit = true;
}

// A minute number under the axis, centred on plot x.
void minuteLabel(GameObject& frame, int i, std::string minute, float x) {
    text(frame, "分" + std::to_string(i), std::move(minute),
         {kPlotLeft + x - 30.f, kPlotTop + kPlotH + 6.f}, {60.f, 28.f}, 22, TextAlign::Center,
         pal::kUiPaperDim);
}

// Every how many minutes a minute number goes under the axis.
int minuteStep(int minutes) {
    // Keeps the numbers from crowding: 12 minutes are labelled one by one, 30 by fives, 31 by
    // tens.
    return minutes <= 12 ? 1 : minutes <= 30 ? 5 : 10;
}

// Draws one bar per minute, scaled so that the busiest minute fills the plot's height. At least
// one slot is assumed, so a run with no minutes seen does not divide by zero.
void fillKillChart(GameObject& frame, const RunRecord& r) {
    const int n = std::max(r.minutesSeen(), 1);
    int peak = 0;
    for (int m = 0; m < n; ++m) peak = std::max(peak, r.killsInMinute(m));
    grid(frame, std::to_string(peak), "0");
    const float slot = kPlotW / float(n);
    // The bar takes 68% of its slot within limits: 20 minutes give slots of 33.3 and bars of about
    // 22.6, while a single minute's 666 slot is held to 56.
    const float barW = std::clamp(slot * 0.68f, 2.f, kWidestBar);
    const int step = minuteStep(n);
    for (int m = 0; m < n; ++m) {
        const int k = r.killsInMinute(m);
        // With no kills at all the peak is 0, and the bars get zero height instead of a division
        // by it.
        const float h = peak > 0 ? kPlotH * float(k) / float(peak) : 0.f;
        const float cx = slot * (float(m) + 0.5f);
        // y grows downwards, so a bar's top is the axis minus its height. Minutes that tie for the
        // peak are all gold.
        Image& bar = rect(frame, "柱" + std::to_string(m),
                          {kPlotLeft + cx - barW * 0.5f, kPlotTop + kPlotH - h, barW, h},
                          k == peak && peak > 0 ? pal::kUiGold : pal::kUiCinnabar);
        bar.cornerRadius = std::min(barW * 0.3f, 6.f);
        // The last bucket also holds every later minute.
        const bool rest = m == RunRecord::kMinutes - 1 && r.clockSeconds() >= 60 * (m + 1);
        // The first minute is labelled whatever the step: 20 minutes show 1, 5, 10, 15 and 20.
        if ((m + 1) % step == 0 || m == 0)
            minuteLabel(frame, m, std::to_string(m + 1) + (rest ? "+" : ""), cx);
    }
}

void fillLevelChart(GameObject& frame, const RunRecord& r) {
    // A line of steps: the level the run started at, held until each level-up, where it
    // climbs, then held to the end of the run. Corners at every change; dots where a level
    // begins and at the run's end.
    const double end = std::max(double(r.clockSeconds()) / 60.0, 1.0 / 60.0);
    constexpr std::size_t kMost = 2 * RunRecord::kLevelSteps + 2;
    std::array<Vec2, kMost> points{};  // (minute, level)
    std::array<bool, kMost> dotted{};
    std::size_t count = 0;
    int level = std::max(r.levelSteps() > 0 ? r.levelStep(0).level : r.startLevel(), 1);
    dotted[count] = true;
    points[count++] = {0.f, float(level)};
    for (int i = 1; i < r.levelSteps(); ++i) {
        const RunRecord::LevelStep step = r.levelStep(i);
        const float at = float(std::min(double(step.second) / 60.0, end));
        if (step.level < 1 || step.level == level) continue;
        points[count++] = {at, float(level)};
        level = step.level;
        dotted[count] = true;
        points[count++] = {at, float(level)};
    }
    dotted[count] = true;
    points[count++] = {float(end), float(level)};
    int top = 1;
    for (std::size_t i = 0; i < count; ++i) top = std::max(top, int(points[i].y));
    const int bottom = top > 1 ? 1 : 0;
    grid(frame, std::to_string(top) + "级", std::to_string(bottom) + "级");

    auto at = [&](Vec2 p) {
        return Vec2{kPlotLeft + kPlotW * float(double(p.x) / end),
                    kPlotTop + kPlotH * (1.f - (p.y - float(bottom)) / float(top - bottom))};
    };
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Vec2 a = at(points[i]), b = at(points[i + 1]);
        const Vec2 d = b - a;
        if (d.length() < 0.5f) continue;  // a level-up at the very start or end
        Image& seg = rect(frame, "线" + std::to_string(i), {a.x, a.y, d.length(), kLineThickness},
                          pal::kUiJade);
        auto* rt = seg.gameObject().getComponent<RectTransform>();
        rt->pivot = {0.f, 0.5f};
        rt->anchoredPosition = a;
        // Canvas y points down: a clockwise turn on screen is a negative local rotation.
        seg.transform().setLocalRotation(-std::atan2(d.y, d.x) * 57.29578f);
    }
    // A dot where each level begins while they stand apart; a long run's line keeps only its
    // ends. The dots are numbered in order along the line.
    std::size_t dots = 0;
    for (std::size_t i = 0; i < count; ++i) dots += dotted[i];
    const bool every = dots <= kDottedPoints;
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!dotted[i]) continue;
        const std::size_t k = n++;
        if (!every && i != 0 && i + 1 != count) continue;
        const Vec2 c = at(points[i]);
        Image& dot = rect(frame, "点" + std::to_string(k),
                          {c.x - kDot * 0.5f, c.y - kDot * 0.5f, kDot, kDot}, pal::kUiGoldLight);
        dot.cornerRadius = kDot * 0.5f;
    }
    const int minutes = int(std::ceil(end));
    const int step = minuteStep(minutes);
    for (int m = 0; m <= minutes; m += step)
        if (double(m) <= end + 1e-6)
            minuteLabel(frame, m, std::to_string(m), kPlotW * float(double(m) / end));
}

// One figure of the strip: caption above, value below.
void figure(GameObject& strip, int i, const char* name, const char* caption,
            const std::string& value) {
    GameObject& cell = makeGroup(
        strip, name, {Anchor::TopLeft, {kStripCell * float(i), 0.f}, {kStripCell, 100.f}});
    text(cell, "名", caption, {0.f, 0.f}, {kStripCell, 36.f}, 28, TextAlign::Center,
         pal::kUiPaperDim);
    Label& v = text(cell, "值", value, {0.f, 40.f}, {kStripCell, 56.f}, 44, TextAlign::Center,
                    pal::kUiPaper);
    v.outline = 1.5f;
}

// Lists the sources that dealt damage or made kills, strongest first, under the heading row made
// by buildSettlementDetails. With none, a single message takes the first row's place.
void fillTable(GameObject& table, const RunRecord& r) {
    std::array<HitSource, kHitSources> order{};
    std::size_t used = 0;
    for (std::size_t i = 0; i < kHitSources; ++i) {
        const auto s = HitSource(i);
        if (r.damage(s) > 0.0 || r.kills(s) > 0) order[used++] = s;
    }
    // Equal damage is decided by kills, and a full tie keeps the order of HitSource. Only the
    // first used entries are sorted, as the rest of the array is filler.
    std::stable_sort(order.begin(), order.begin() + long(used), [&](HitSource a, HitSource b) {
        return r.damage(a) != r.damage(b) ? r.damage(a) > r.damage(b) : r.kills(a) > r.kills(b);
    });
    const double total = r.totalDamage();
    // Bars are measured against the strongest source, percentages against the total. Damages of
    // 600, 300 and 100 give bars of 1, 0.5 and 0.17, but shares of 60%, 30% and 10%.
    double most = 0.0;
    for (std::size_t i = 0; i < used; ++i) most = std::max(most, r.damage(order[i]));
    if (used == 0)
        text(table, "无", "本局未伤及妖魔", {0.f, kRowHeight}, {kTableWidth, kRowHeight}, 30,
             TextAlign::Center, pal::kUiPaperDim);
    for (std::size_t i = 0; i < used; ++i) {
        const HitSource s = order[i];
        // Row 0 belongs to the headings, so source i goes one row lower.
        GameObject& row = makeGroup(
            table, "行" + std::to_string(i),
            {Anchor::TopLeft, {0.f, kRowHeight * float(i + 1)}, {kTableWidth, kRowHeight}});
        if (i % 2 == 0) rect(row, "底", {0.f, 0.f, kTableWidth, kRowHeight}, pal::kUiPanelLight);
        auto cell = [&](const char* name, const Column& c, std::string value, Color colour) {
            text(row, name, std::move(value), {c.x + 8.f, 0.f}, {c.w - 16.f, kRowHeight}, 30,
                 c.align, colour);
        };
        cell("来源", kName, std::string(hitSourceLabel(s)), pal::kUiPaper);
        cell("伤害", kDamage, formatAmount(r.damage(s)), pal::kUiPaper);
        Image& fill = makeBar(row, "比条",
                              {Anchor::TopLeft,
                               {kShareBar.x + 8.f, kRowHeight * 0.5f - 9.f},
                               {kShareBar.w - 16.f, 18.f}},
                              pal::kUiGold);
        // most is 0 when the listed sources have kills but no damage; the bar is then empty.
        fill.setFillAmount(most > 0.0 ? float(r.damage(s) / most) : 0.f);
        cell("占比", kShare, percent(total > 0.0 ? r.damage(s) / total : 0.0), pal::kUiPaperDim);
        cell("斩杀", kKills, std::to_string(r.kills(s)), pal::kUiGoldLight);
    }
}

// The run's seed, small in the panel's bottom-left corner: --seed with it plays the run again.
void showSeed(GameObject& page, std::uint64_t seed) {
    if (Transform* panel = page.transform().find("面板"))
        text(panel->gameObject(), "种子", "本局种子：" + std::to_string(seed),
             {kMargin, settlement_details::kPanelSize.y - 80.f}, {520.f, 40.f}, 24, TextAlign::Left,
             pal::kUiPaperDim);
}

// Fills the page once, when the settlement first shows: the record is final by then (the
// recorder stops with the run).
class SettlementFigures : public Behaviour {
public:
    // Set by buildSettlementDetails right after the component is added; while it is null, nothing
    // is filled.
    GameObject* page = nullptr;

    void onFirstFrame() override {
        if (!page || filled_) return;
        filled_ = true;
        // The run's recorder and keeper may be left out (the settlement's tests build without
        // them): the page then shows an empty record and no seed.
        RunRecord shown = RunRecorder::instance ? RunRecorder::instance->record : RunRecord{};
        // The clock ran on through the fall: both pages show the time the settlement opened at.
        Globalmanager& gm = Globalmanager::required();
        shown.SettleClock(gm.minute, gm.second);
        fillSettlementDetails(*page, shown);
        if (const RunKeeper* k = RunKeeper::instance) showSeed(*page, k->runSeed);
    }

private:
    bool filled_ = false;
};

}  // namespace

// Negative, infinite and NaN amounts read 0. Rounding to a whole number comes before the choice of
// unit, so 9999.6 becomes 10000 and reads 1万, while 12345 reads 1.2万.
std::string formatAmount(double v) {
    if (!std::isfinite(v) || v < 0.0) v = 0.0;
    v = std::round(v);
    if (v < 10000.0) return std::to_string(static_cast<long long>(v));
    // One decimal, rounded first: 99999999 reads 1亿, not 10000万.
    double wan = std::round(v / 1e3) / 10.0;
    const bool yi = wan >= 10000.0;
    const double shown = yi ? std::round(v / 1e7) / 10.0 : wan;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", shown);
    std::string s = buf;
    // Drops a bare .0, so 3.0 is shown as 3 but 1.2 stays as it is.
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s + (yi ? "亿" : "万");
}

// Looks up each part separately and skips a missing one, so a page with only some of them can
// still be filled. The chart paths lead through the chart's group to its inner frame, because the
// marks are placed from the frame's corner.
void fillSettlementDetails(GameObject& page, const RunRecord& r) {
    Transform* panel = page.transform().find("面板");
    if (!panel) return;
    GameObject& p = panel->gameObject();
    Transform* strip = p.transform().find("概要");
    Transform* table = p.transform().find("表");
    Transform* kills = p.transform().find("斩妖图/图框");
    Transform* levels = p.transform().find("等级图/图框");
    if (strip) {
        // The final level is that of the last minute seen. If none was recorded there the starting
        // level stands in, and the figure never shows less than 1.
        const int last = std::max(r.minutesSeen() - 1, 0);
        const int level = r.levelInMinute(last) > 0 ? r.levelInMinute(last) : r.startLevel();
        GameObject& g = strip->gameObject();
        figure(g, 0, "存活时间", "存活时间", clock(r.clockSeconds()));
        figure(g, 1, "斩妖总数", "斩妖总数", std::to_string(r.totalKills()));
        figure(g, 2, "同屏最多", "同屏最多", std::to_string(r.peakEnemies()));
        figure(g, 3, "最终等级", "最终等级", std::to_string(std::max(level, 1)));
        figure(g, 4, "总伤害", "总伤害", formatAmount(r.totalDamage()));
    }
    if (table) fillTable(table->gameObject(), r);
    if (kills) fillKillChart(kills->gameObject(), r);
    if (levels) fillLevelChart(levels->gameObject(), r);
}

GameObject& buildSettlementDetails(GameObject& root, GameObject& firstPage) {
    using settlement_details::kPanelSize;
    // The page is a group of its own holding a panel like the settlement's, so the two swap
    // whole; the backdrop stays the root's.
    GameObject& page = makeGroup(root, "详情", {Anchor::StretchAll, {}, {}});
    page.getComponent<RectTransform>()->fill();
    GameObject& panel = addOverlayPanel(page, "战况详情", kPanelSize).gameObject();

    makeGroup(panel, "概要",
              {Anchor::TopLeft, {kMargin, kStripY}, {kPanelSize.x - 2 * kMargin, 100}});
    GameObject& table = makeGroup(
        panel, "表",
        {Anchor::TopLeft, {kMargin, kTableY}, {kTableWidth, kRowHeight * float(kHitSources + 1)}});
    for (auto [name, caption, c] :
         {std::tuple{"来源", "来源", kName}, std::tuple{"伤害", "伤害", kDamage},
          std::tuple{"占比", "占比", Column{kShareBar.x, kShareBar.w + kShare.w, TextAlign::Right}},
          std::tuple{"斩杀", "斩杀", kKills}})
        text(table, std::string("表头") + name, caption, {c.x + 8.f, 0.f}, {c.w - 16.f, kRowHeight},
             28, c.align, pal::kUiGold);
    rect(table, "表头线", {0.f, kRowHeight - 2.f, kTableWidth, 2.f}, pal::kUiBorder.withAlpha(200));
    chartFrame(panel, "斩妖图", "每分钟斩妖", kKillChartY);
    chartFrame(panel, "等级图", "等级变化", kLevelChartY);

    auto& pages = root.addComponent<SettlementPages>();
    // Left and Right turn the pages: the focus ring moves with Up and Down here.
    root.addComponent<KeptKeys>().keep({Key::Left, Key::Right});
    pages.pages = {&firstPage, &page};
    SettlementPages* pp = &pages;
    Button& open = makeButton(firstPage, "OpenDetails", "战况详情",
                              {Anchor::Top, {0, 424}, {300, 72}}, ButtonLook::Dark);
    open.onClick.addListener(root, [pp] { pp->ShowPage(1); });
    Button& back = asCancel(makeButton(panel, "CloseDetails", "返回结算",
                                       {Anchor::Top, {0, kPanelSize.y - 104.f}, {380, 80}}));
    back.onClick.addListener(root, [pp] { pp->ShowPage(0); });
    root.addComponent<SettlementFigures>().page = &page;
    page.setActive(false);
    return page;
}

}  // namespace lf
