// Draws widgets into a Dear ImGui draw list without any window and checks the geometry.
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <imgui/imgui.h>

using namespace hf;

namespace {
// The box starts inside out, so the first vertex sets both corners, and a frame that draws nothing
// leaves it that way. Tests therefore check vertices before trusting min and max. Entry i of
// colors and entry i of positions belong to the same vertex.
struct Drawn {
    ImVec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    ImVec4 clip{};  // of the last command that draws anything
    std::vector<ImU32> colors;
    std::vector<ImVec2> positions;
    int vertices = 0;
};

// Each test gets its own ImGui context and Runtime. The context goes in TearDown, while the
// runtime and the renderer are still alive, because members are destroyed after it.
class UiRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;  // a test leaves no window layout file behind
        ui.LoadFonts();
        // Asking for the pixels builds the font atlas, which NewFrame expects to find ready when
        // no backend does it. The pixels themselves are dropped. It has to follow LoadFonts, as
        // the atlas is built from the fonts added so far.
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        GameObject* c = runtime.scenes().Persistent().CreateGameObject("Canvas");
        canvas = c->AddComponent<Canvas>();
    }
    void TearDown() override {
        ImGui::DestroyContext();
        // The screen size is static and outlives the fixture, so a test that resized the window
        // would otherwise hand its size to the next one.
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }
    // Without a parent the widget hangs directly under the canvas. The scene owns the object, so
    // the pointer is good for as long as the test runs.
    template <typename T>
    T* Add(Transform* parent = nullptr) {
        return runtime.scenes().Persistent().CreateGameObject("w", parent ? parent : &canvas->transform())->AddComponent<T>();
    }
    // Runs one whole ImGui frame and copies out what the renderer added. The background list
    // starts empty in each frame, so two calls in one test don't mix. The vertices are read before
    // EndFrame, and nothing is rendered.
    Drawn Draw() {
        ImGuiIO& io = ImGui::GetIO();
        // Taken from Screen so that SetSize in a test changes the renderer's window and ImGui's
        // together.
        io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        // ImGui asserts on a zero time step after its first frame, so a fixed positive one is
        // given.
        io.DeltaTime = 1.f / 60.f;
        ImGui::NewFrame();
        ImDrawList& list = *ImGui::GetBackgroundDrawList();
        ui.Draw(runtime.scenes(), list);
        Drawn d;
        for (const ImDrawVert& v : list.VtxBuffer) {
            d.min = {std::min(d.min.x, v.pos.x), std::min(d.min.y, v.pos.y)};
            d.max = {std::max(d.max.x, v.pos.x), std::max(d.max.y, v.pos.y)};
            d.colors.push_back(v.col);
            d.positions.push_back(v.pos);
        }
        d.vertices = list.VtxBuffer.Size;
        // A command without elements can trail the list once a clip has been popped. Taking its
        // rectangle would hide the clip that the last real geometry was drawn with. If nothing was
        // drawn, clip stays all zero.
        for (const ImDrawCmd& cmd : list.CmdBuffer)
            if (cmd.ElemCount > 0) d.clip = cmd.ClipRect;
        ImGui::EndFrame();
        return d;
    }
    Runtime runtime;
    UiRenderer ui;
    Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(UiRendererTest, PanelsFillTheWholeWindowAndFadeWithTheCanvas) {
    auto* panel = Add<Panel>();
    panel->Stretch();
    panel->color = {1.f, 0.f, 0.f, 1.f};
    // A square window: the canvas keeps the reference's width and grows taller, no bars.
    Screen::SetSize(1000, 1000);
    // The scale is 1000 / 1280 = 0.78125 and the canvas is 1280 x 1280 units, so a stretched panel
    // ends at pixel 1000 both ways.
    Drawn d = Draw();
    EXPECT_FLOAT_EQ(d.min.x, 0.f);
    EXPECT_FLOAT_EQ(d.max.x, 1000.f);
    EXPECT_FLOAT_EQ(d.min.y, 0.f);
    EXPECT_FLOAT_EQ(d.max.y, 1000.f);

    // The canvas's alpha multiplies the panel's: 1 * 0.5 * 255 = 127.5, which rounds to 128. The
    // assertion before the loop keeps it from passing on an empty list.
    canvas->alpha = 0.5f;
    d = Draw();
    ASSERT_FALSE(d.colors.empty());
    for (ImU32 c : d.colors) EXPECT_EQ(c, IM_COL32(255, 0, 0, 128));
    canvas->alpha = 0.f;
    EXPECT_EQ(Draw().vertices, 0);
    // Alpha goes back to 1 first, so that the missing vertices can be put down to the inactive
    // object alone.
    canvas->alpha = 1.f;
    panel->gameObject().SetActive(false);
    EXPECT_EQ(Draw().vertices, 0);
}

// A scaled widget grows about its pivot with everything under it.
TEST_F(UiRendererTest, AScaledWidgetGrowsWithItsChildren) {
    auto* panel = Add<Panel>();
    panel->color = {0.f, 0.f, 1.f, 1.f};
    panel->Place({1.f, 0.f}, {-100.f, 50.f}, {200.f, 100.f});
    // With the pivot in the bottom right corner and an offset of 20 units, the unscaled right edge
    // is at 1260. Scaled by 1.5, the offset becomes 30 and the edge 1250, while 200 x 100 becomes
    // 300 x 150.
    panel->layout.pivot = {1.f, 0.f};
    panel->layout.anchoredPosition = {-20.f, 20.f};
    auto* child = Add<Panel>(&panel->transform());
    // Its centre lies 25 units in from the parent's top left corner and it is 50 wide, so the two
    // corners coincide, and still do at any scale. Its width becomes 50 * 1.5 = 75.
    child->Place({0.f, 1.f}, {25.f, -25.f}, {50.f, 50.f});
    panel->scale = 1.5f;
    const UiRect r = panel->Rect(), c = child->Rect();
    EXPECT_FLOAT_EQ(r.x + r.w, 1280.f - 30.f);  // the offset grows too
    EXPECT_FLOAT_EQ(r.w, 300.f);
    EXPECT_FLOAT_EQ(r.h, 150.f);
    EXPECT_FLOAT_EQ(c.x, r.x);
    EXPECT_FLOAT_EQ(c.y, r.y);
    EXPECT_FLOAT_EQ(c.w, 75.f);
    // Tree scales multiply downwards: a child's is its parent's times its own scale.
    EXPECT_FLOAT_EQ(panel->treeScale() * child->scale, child->treeScale());
}

// An outlined text draws its rim in the outline's colour round the glyphs, and grows with its scale.
TEST_F(UiRendererTest, AnOutlinedTextDrawsItsRimAndGrowsWithItsScale) {
    auto* text = Add<Text>();
    text->Place({0.5f, 0.5f}, {0.f, 0.f}, {400.f, 60.f});
    text->text = "HEAD SHOT";
    text->color = {1.f, 1.f, 1.f, 1.f};
    const auto count = [](const Drawn& d, ImU32 c) { return std::count(d.colors.begin(), d.colors.end(), c); };
    const Drawn plain = Draw();
    EXPECT_EQ(count(plain, IM_COL32(0, 0, 0, 255)), 0);
    text->outline = {0.f, 0.f, 0.f, 1.f};
    const Drawn rimmed = Draw();
    EXPECT_EQ(count(rimmed, IM_COL32(255, 255, 255, 255)), count(plain, IM_COL32(255, 255, 255, 255)));
    // The rim has eight times the vertices of the plain text, as eight further copies of the
    // glyphs would, while the fill keeps its own count. Both colours are fully opaque, so vertices
    // can be told apart by exact match.
    EXPECT_EQ(count(rimmed, IM_COL32(0, 0, 0, 255)), 8 * count(plain, IM_COL32(255, 255, 255, 255)));
    // The rim is switched off again because it would widen the box that is compared with the plain
    // text's. The tolerance leaves room for glyph edges that don't double exactly.
    text->outline = {0.f, 0.f, 0.f, 0.f};
    text->scale = 2.f;
    const Drawn big = Draw();
    EXPECT_NEAR(big.max.x - big.min.x, 2.f * (plain.max.x - plain.min.x), 4.f);
}

TEST_F(UiRendererTest, FillsCoverTheirShareOfTheRect) {
    auto* image = Add<Image>();
    image->Place({0.f, 1.f}, {250.f, -100.f}, {400.f, 100.f});  // canvas 50..450 x 50..150
    Screen::SetSize(2560, 1440);                                // two pixels per unit
    // In pixels the image covers 100..900 x 100..300, with its centre at 500, 200. A horizontal
    // quarter is 0.25 * 800 = 200 wide, so 100..300 from the left; a vertical one is 50 high, so
    // 250..300 from the bottom. For radial fills the area is the box round the sector: a quarter
    // turn clockwise from the top is the upper right quadrant, from the right the lower right one.
    struct {
        FillMethod method;
        float amount;
        ImVec4 area;  // pixels the fill may cover: x1, y1, x2, y2
        FillOrigin origin = FillOrigin::Default;
        bool clockwise = true;
    } cases[] = {
        {FillMethod::Horizontal, 0.25f, {100.f, 100.f, 300.f, 300.f}},  // from the left
        {FillMethod::Vertical, 0.25f, {100.f, 250.f, 900.f, 300.f}},    // from the bottom
        {FillMethod::Radial360, 0.25f, {500.f, 100.f, 900.f, 200.f}},   // clockwise from 12 o'clock
        {FillMethod::Radial360, 0.5f, {500.f, 100.f, 900.f, 300.f}},
        {FillMethod::Horizontal, 0.25f, {700.f, 100.f, 900.f, 300.f}, FillOrigin::Right},
        {FillMethod::Vertical, 0.25f, {100.f, 100.f, 900.f, 150.f}, FillOrigin::Top},
        {FillMethod::Radial360, 0.25f, {100.f, 100.f, 500.f, 200.f}, FillOrigin::Top, false},
        {FillMethod::Radial360, 0.25f, {500.f, 200.f, 900.f, 300.f}, FillOrigin::Right},
        {FillMethod::Radial360, 0.5f, {100.f, 100.f, 900.f, 200.f}, FillOrigin::Left},
    };
    for (auto [method, amount, area, origin, clockwise] : cases) {
        image->fillMethod = method;
        image->fillAmount = amount;
        image->fillOrigin = origin;
        image->fillClockwise = clockwise;
        const Drawn d = Draw();
        ASSERT_GT(d.vertices, 0);
        // Clipped fills keep their full rectangle and narrow the clip; radial fills cut the shape.
        const ImVec2 lo{std::max(d.min.x, d.clip.x), std::max(d.min.y, d.clip.y)};
        // What shows is the overlap of the vertex box and the clip. In a clip rectangle z and w
        // are the right and bottom edges, not a size.
        const ImVec2 hi{std::min(d.max.x, d.clip.z), std::min(d.max.y, d.clip.w)};
        EXPECT_NEAR(lo.x, area.x, 1.f) << static_cast<int>(method) << " " << amount;
        EXPECT_NEAR(lo.y, area.y, 1.f) << static_cast<int>(method) << " " << amount;
        EXPECT_NEAR(hi.x, area.z, 1.f) << static_cast<int>(method) << " " << amount;
        EXPECT_NEAR(hi.y, area.w, 1.f) << static_cast<int>(method) << " " << amount;
    }
    image->fillAmount = 0.f;
    EXPECT_EQ(Draw().vertices, 0);
}

// A flash over the whole view: opaque along the border, clear in the middle, rising smoothly in
// between, and faded with its group like any widget.
TEST_F(UiRendererTest, VignetteGlowsAtTheEdgesAndLeavesTheMiddleClear) {
    auto* image = Add<Image>();
    image->Stretch();
    image->vignette = true;
    image->vignetteClear = 0.5f;
    image->color = {1.f, 0.f, 0.f, 1.f};
    canvas->alpha = 0.5f;
    const Drawn d = Draw();
    ASSERT_GT(d.vertices, 0);
    EXPECT_NEAR(d.min.x, 0.f, 0.01f);
    EXPECT_NEAR(d.min.y, 0.f, 0.01f);
    EXPECT_NEAR(d.max.x, 1280.f, 0.01f);
    EXPECT_NEAR(d.max.y, 720.f, 0.01f);
    // How far out each vertex lies: 1 on the border, 0.5 on the clear ellipse.
    std::vector<std::pair<float, int>> byReach;
    // Distances are scaled by half the window, so the border is where the larger of x and y
    // reaches 1, while the clear middle is an ellipse and needs their hypotenuse.
    for (std::size_t i = 0; i < d.positions.size(); ++i) {
        const float x = std::abs(d.positions[i].x - 640.f) / 640.f, y = std::abs(d.positions[i].y - 360.f) / 360.f;
        const int alpha = static_cast<int>(d.colors[i] >> IM_COL32_A_SHIFT & 0xFF);
        // The clear vertices carry the full red as well, so blending between vertices changes the
        // alpha and doesn't darken the colour.
        EXPECT_EQ(d.colors[i] & 0xFFFFFF, IM_COL32(255, 0, 0, 0)) << "the colour itself";
        if (std::max(x, y) > 0.999f) {
            EXPECT_EQ(alpha, 128) << "border at " << d.positions[i].x << "," << d.positions[i].y;
        }
        if (std::hypot(x, y) < 0.501f) {
            EXPECT_EQ(alpha, 0) << "middle at " << d.positions[i].x << "," << d.positions[i].y;
        }
        if (y < 1e-3f && d.positions[i].x > 640.f) byReach.emplace_back(x, alpha);  // the ray to the right edge
    }
    // Sorted from the middle outwards, each alpha must be strictly greater than the one before, so
    // at most one vertex on this ray may be fully clear. Requiring four vertices rules out a plain
    // two-point ramp.
    std::sort(byReach.begin(), byReach.end());
    ASSERT_GE(byReach.size(), 4u);
    for (std::size_t i = 1; i < byReach.size(); ++i) EXPECT_GT(byReach[i].second, byReach[i - 1].second);
}

TEST_F(UiRendererTest, TextIsAlignedInItsRectAndWrapped) {
    auto* text = Add<Text>();
    text->Place({0.5f, 0.5f}, {0.f, 0.f}, {600.f, 200.f});  // canvas 340..940 x 260..460
    text->text = "Harvest";
    text->fontSize = 40.f;
    // At the default window size one canvas unit is one pixel, so vertices compare directly with
    // these bounds. Left must end before the middle at 640 and right must start after it.
    struct {
        TextAlign align;
        float left, right;  // where the drawn glyphs may start and end, canvas units
    } cases[] = {{TextAlign::Left, 340.f, 640.f}, {TextAlign::Center, 500.f, 780.f}, {TextAlign::Right, 640.f, 940.f}};
    float width = 0.f;
    for (auto [align, left, right] : cases) {
        text->align = align;
        const Drawn d = Draw();
        ASSERT_GT(d.vertices, 0);
        EXPECT_GE(d.min.x, left - 1.f) << static_cast<int>(align);
        EXPECT_LE(d.max.x, right + 1.f) << static_cast<int>(align);
        EXPECT_NEAR((d.min.y + d.max.y) * 0.5f, 360.f, 12.f) << "centred vertically";
        width = d.max.x - d.min.x;
    }
    EXPECT_GT(width, 80.f);
    text->text = "Harvest Harvest Harvest Harvest Harvest Harvest";
    const Drawn wrapped = Draw();
    EXPECT_GE(wrapped.min.x, 339.f);
    EXPECT_LE(wrapped.max.x, 941.f);
    EXPECT_GT(wrapped.max.y - wrapped.min.y, 50.f) << "more than one line";
}

TEST_F(UiRendererTest, ScrolledContentIsCutToTheViewportAndGroupsFadeIt) {
    auto* view = Add<ScrollView>();
    view->Place({0.5f, 0.5f}, {0.f, 0.f}, {400.f, 200.f});  // canvas 440..840 x 260..460
    // A visible scrollbar would add vertices of another colour and could supply the last clip,
    // upsetting both checks below.
    view->scrollbarColor.a = 0.f;
    auto* content = Add<Panel>(&view->transform());
    content->Place({0.5f, 1.f}, {0.f, 0.f}, {400.f, 600.f});
    content->layout.pivot = {0.5f, 1.f};
    content->color = {0.f, 1.f, 0.f, 1.f};
    view->SetContent(content);
    auto* group = view->gameObject().AddComponent<CanvasGroup>();
    // Group and canvas multiply: 0.5 * 0.5 * 255 = 63.75, which rounds to 64 in the vertex
    // colours.
    group->alpha = 0.5f;
    canvas->alpha = 0.5f;
    Screen::SetSize(2560, 1440);
    Drawn d = Draw();
    ASSERT_GT(d.vertices, 0);
    // The viewport's 440..840 x 260..460 at two pixels per unit. The content hangs from its top
    // edge, so its 600 units reach 1200 pixels below 520.
    EXPECT_FLOAT_EQ(d.clip.x, 880.f);
    EXPECT_FLOAT_EQ(d.clip.y, 520.f);
    EXPECT_FLOAT_EQ(d.clip.z, 1680.f);
    EXPECT_FLOAT_EQ(d.clip.w, 920.f);
    EXPECT_FLOAT_EQ(d.max.y, 520.f + 1200.f) << "the content runs on below; the clip cuts it";
    for (ImU32 c : d.colors) EXPECT_EQ(c, IM_COL32(0, 255, 0, 64));

    // Scrolled wholly out of its viewport, content is not drawn at all.
    content->layout.anchoredPosition.y = 900.f;
    // Raised by 900 units, the 600 high content has its bottom edge 300 above the viewport's top,
    // and it is left out rather than just clipped.
    EXPECT_EQ(Draw().vertices, 0);
}
