// The shop panel: the nine goods on a shelf of three rows, each with its picture, price,
// stock and buy button (tapping the good shows its description on the right), and the tip
// window that shows a purchase's message.
#include <string>

#include "art/ui/ui_kit.hpp"
#include "art/ui_sprite.hpp"
#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
#include "content/values/hub_layout.hpp"
#include "content/values/shop_values.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/shopping.hpp"

namespace lf {

using namespace ui;
namespace L = hub_layout;
namespace sv = shop_values;

namespace {

// Three columns and three rows fill the shelf group made below exactly: 3 * 330 + 2 * 18 = 1026
// wide and 3 * 226 + 2 * 16 = 710 high. Change a size or gap here and the group's {1026, 710} has
// to change with it.
constexpr Vec2 kCardSize{330.f, 226.f};
constexpr float kCardGapX = 18.f, kCardGapY = 16.f;

// What the shelf adds to Shopping::Goods(), which gives the name and picture; the two are joined
// by index alone.
struct Shelf {
    const char* price;  // shown under the name
    const char* buy;    // the buy button's caption
    // A member function pointer, so one loop can wire nine different purchases; it is called on
    // the panel's own Shopping.
    void (Shopping::*op)();
};

// The position is the good's number n, shared with Shopping::Goods(), the stocks table and the
// object name "Good<n>", so a reorder must touch them together. The prices are plain text: the
// assertion below compares the constants with fixed numbers, so a changed price stops the build
// until someone edits both it and the caption here.
const Shelf kShelf[9] = {
    {"1元宝换10000铜钱", "兑换", &Shopping::BuyCopperCoin},
    {"10000铜钱", "购买", &Shopping::BuyReborn},
    {"2000铜钱", "购买", &Shopping::BuyGodSpeed},
    {"500铜钱", "购买", &Shopping::BuyBread},
    {"3000铜钱", "购买", &Shopping::BuyViolentPotion},
    {"1000铜钱", "购买", &Shopping::BuySolidPotion},
    {"2000铜钱", "购买", &Shopping::BuyLifePotion},
    {"10元宝", "购买", &Shopping::BuyTreasure01},
    {"10元宝", "购买", &Shopping::BuyTreasure02},
};

// The captions must say what the shop charges.
static_assert(sv::kBreadPrice == 500 && sv::kRebornPrice == 10000 && sv::kTreasurePrice == 10 &&
              sv::kGodSpeedPrice == 2000 && sv::kViolentPotionPrice == 3000 &&
              sv::kSolidPotionPrice == 1000 && sv::kLifePotionPrice == 2000 &&
              sv::kCopperPerIngot == 10000);

}  // namespace

GameObject& buildShopPanel(Scene& s, GameObject& canvas) {
    GameObject& root = makeHubOverlay(canvas, "shop", "商店", {L::kShopPanelW, L::kShopPanelH});
    GameObject& panel = hubPanelOf(root);
    auto& shop = root.addComponent<Shopping>();
    // The listeners run long after this function has returned, so they capture this pointer to the
    // component on root by value, not the local reference.
    Shopping* sh = &shop;

    GameObject& shelf = makeGroup(panel, "货架", {Anchor::TopLeft, {40, 130}, {1026, 710}});
    // Addresses of Shopping's label fields, since the labels do not exist yet; the loop writes
    // each one through its slot. Null marks goods that show no stock: the copper exchange (0) and
    // the two treasures (7 and 8).
    ui::Label** stocks[9] = {nullptr,
                             &shop.rebornText,
                             &shop.godSpeedText,
                             &shop.breadText,
                             &shop.violentPotionText,
                             &shop.solidPotionText,
                             &shop.lifePotionText,
                             nullptr,
                             nullptr};
    for (int n = 0; n < 9; ++n) {
        const Shopping::Good& good = Shopping::Goods()[std::size_t(n)];
        // Column is n % 3 and row is n / 3. Good 5 gives column 2, row 1, so x = 2 * 348 = 696 and
        // y = 1 * 242 = 242, and its right edge 696 + 330 meets the shelf's 1026.
        Vec2 at{float(n % 3) * (kCardSize.x + kCardGapX), float(n / 3) * (kCardSize.y + kCardGapY)};
        Button& card = makeButton(shelf, "Good" + std::to_string(n), "",
                                  {Anchor::TopLeft, at, kCardSize}, ButtonLook::Dark);
        card.onClick.addListener(root, [sh, n] { sh->GoodsInfo(n); });
        GameObject& c = card.gameObject();
        Image& pic =
            makeGroup(c, "图", {Anchor::Left, {14, -14}, {120, 120}}).addComponent<Image>();
        pic.preserveAspect = true;
        // The picture lies on the card, so it must let presses through or tapping it would not
        // inspect the good.
        pic.raycastTarget = false;
        setUiSprite(pic, s, good.picture);
        Label& name = makeLabel(c, "名字", good.name, {Anchor::TopRight, {-14, 16}, {180, 50}}, 36,
                                TextAlign::Center);
        name.color = art::palette::kUiGoldLight;
        name.outline = 1.5f;
        Label& price = makeLabel(c, "价格", kShelf[n].price,
                                 {Anchor::TopRight, {-14, 70}, {180, 44}}, 26, TextAlign::Center);
        // The exchange line of good 0 is much longer than the other prices but gets the same
        // 180-wide box.
        price.bestFit = true;
        price.color = art::palette::kUiPaper;
        if (stocks[n]) {
            makeLabel(c, "持有", "持有", {Anchor::BottomLeft, {14, -14}, {70, 44}}, 26).color =
                art::palette::kUiPaperDim;
            // "0" is just the starting text; the label's address goes to Shopping, which owns the
            // number from then on.
            Label& stock = makeLabel(c, "库存", "0", {Anchor::BottomLeft, {80, -14}, {70, 44}}, 30);
            stock.color = art::palette::kUiPaper;
            *stocks[n] = &stock;
        }
        // Picks the purchase for this card, for example BuyBread for n = 3. The button is a child
        // of the card with a listener of its own, apart from the card's GoodsInfo.
        auto op = kShelf[n].op;
        makeButton(c, "Buy", kShelf[n].buy, {Anchor::BottomRight, {-16, -14}, {150, 64}})
            .onClick.addListener(root, [sh, op] { (sh->*op)(); });
    }

    Image& detail = makePanel(panel, "详情", {Anchor::TopRight, {-40, 130}, {500, 710}});
    detail.color = art::palette::kUiPanelLight;
    Label& name = makeLabel(detail.gameObject(), "goodsName", "", {Anchor::Top, {0, 40}, {440, 70}},
                            48, TextAlign::Center);
    name.color = art::palette::kUiGoldLight;
    name.outline = 2.f;
    // The starting text tells the player to tap a good, so the box is not blank before the first
    // tap.
    Label& info = makeLabel(detail.gameObject(), "goodsInfo", "点选商品，查看其用处",
                            {Anchor::Top, {0, 150}, {420, 300}}, 34, TextAlign::Left);
    info.wrap = true;
    info.verticalAlign = VerticalAlign::Top;
    shop.goodsName = &name;
    shop.goodsInfo = &info;

    // The tip window over the shelf.
    GameObject& tips = makeGroup(root, "tips", {Anchor::StretchAll, {}, {}});
    // The window hangs from root, not from the panel, which is why its path is plain "tips";
    // filling root lets the veil cover the whole overlay.
    tips.getComponent<RectTransform>()->fill();
    tips.addComponent<Image>().color = art::palette::kUiVeil.withAlpha(140);
    Image& box = makePanel(tips, "框", {Anchor::Center, {0, 0}, {640, 360}});
    box.cornerRadius = 26.f;
    box.color = art::palette::kUiPanelSolid;
    Label& content = makeLabel(box.gameObject(), "tipsContent", "",
                               {Anchor::Top, {0, 60}, {560, 140}}, 44, TextAlign::Center);
    content.color = art::palette::kUiGoldLight;
    content.outline = 1.5f;
    makeButton(box.gameObject(), "TipsSwitch", "好", {Anchor::Bottom, {0, -44}, {260, 88}})
        .onClick.addListener(root, [sh] { sh->TipsSwitch(); });
    // Hidden once it is fully built. Shopping reaches the window and its text through the pointers
    // set next, so it needs no lookup by name while they are inactive.
    tips.setActive(false);
    shop.tips = &tips;
    shop.tipsContent = &content;
    return root;
}

}  // namespace lf
