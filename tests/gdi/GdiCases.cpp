/*
 * Builds the list of drawing cases that the GDI side and the canvas side both replay. Each group
 * function creates a TScript per case, and the script's chained calls append to that case's call
 * list. A script holds only a reference to the table and an index, so the table must outlive it.
 * AllCases runs the groups in a fixed order, and that order matters: the reference file is read
 * back case by case in the same sequence, so adding, moving or renaming a case means drawing the
 * reference again.
 */
#include "tests/gdi/GdiCases.h"

#include <initializer_list>

namespace GdiCases {

namespace {

// Why a case is marked.
const char* const OneByOne =
    "Wine draws nothing for a 1x1 box, though it draws a 1xN one as its N pixels; GDI's rule "
    "(the box less its right and bottom edges) leaves one pixel, which the canvas draws";
const char* const InvertedRect =
    "Wine orders the corners first; GDI fills up to, but not including, the right column and "
    "the bottom row, and a rectangle whose right lies left of its left is empty, so the canvas "
    "fills nothing";
const char* const TallEllipse =
    "on some ellipses far taller than wide Wine leaves the top and bottom rows out and fills "
    "brush pixels outside the box; the canvas draws them as Wine draws the same ellipses turned "
    "on their side, and as every other size";

// Builds one case call by call; the pen and brush start as the table's solid ones.
class TScript {
public:
    // FIndex takes the table's size before the push, which is the index the new case gets. The pen
    // and brush calls added here come first in the case, so both sides start from the same state;
    // a later Pen or Brush call simply replaces them on replay. The name must hold no white space,
    // as the reference header is split at blanks.
    TScript(std::vector<TCase>& Cases, std::string Name, int Width, int Height)
        : FCases(Cases), FIndex(Cases.size())
    {
        Cases.push_back({std::move(Name), Width, Height, {}, {}});
        Pen();
        Brush();
    }

    TScript& Pen(TPenStyle Style = psSolid, int Width = 1, TPenMode Mode = pmCopy)
    {
        // The reference stays valid only until the next Add, which may move the calls.
        TCall& C = Add(TOp::Pen, {});
        C.Pen = {PenColor, Width, Style, Mode};
        return *this;
    }
    TScript& Brush(TBrushStyle Style = bsSolid)
    {
        Add(TOp::Brush, {}).Brush = {BrushColor, Style};
        return *this;
    }
    // Makes two calls, MoveTo and LineTo, so a LineTo chained after it goes on from X1, Y1.
    TScript& Line(int X0, int Y0, int X1, int Y1)
    {
        Add(TOp::MoveTo, {{X0, Y0}});
        Add(TOp::LineTo, {{X1, Y1}});
        return *this;
    }
    TScript& LineTo(int X, int Y)
    {
        Add(TOp::LineTo, {{X, Y}});
        return *this;
    }
    // Keeps the corners in the order given, so inverted and empty boxes reach both sides as they
    // are.
    TScript& Box(TOp Op, int X1, int Y1, int X2, int Y2)
    {
        Add(Op, {{X1, Y1}, {X2, Y2}});
        return *this;
    }
    TScript& Path(TOp Op, std::vector<TPoint> Points)
    {
        Add(Op, std::move(Points));
        return *this;
    }
    // The colour travels in the call's own Pen field; the pen selected for later calls does not
    // change.
    TScript& Pixel(int X, int Y)
    {
        Add(TOp::SetPixel, {{X, Y}}).Pen.Color = PenColor;
        return *this;
    }
    // An empty string leaves the case unmarked, so callers can pass a condition's result without
    // branching.
    TScript& WineDiffers(std::string Why)
    {
        Case().WineDiffers = std::move(Why);
        return *this;
    }

private:
    TCall& Add(TOp Op, std::vector<TPoint> Points)
    {
        TCall& C = Case().Calls.emplace_back();
        C.Op = Op;
        C.Points = std::move(Points);
        return C;
    }
    // By index: scripts may outlive the growth of the table.
    TCase& Case() { return FCases[FIndex]; }
    // Must outlive the script; the group functions get it from AllCases.
    std::vector<TCase>& FCases;
    std::size_t FIndex;
};

// Writes a minus as "m", so an end of (12, -6) gives the name "line_12_m6".
std::string Num(int V)
{
    return V < 0 ? "m" + std::to_string(-V) : std::to_string(V);
}

void Lines(std::vector<TCase>& Cases)
{
    // Every octant from the centre, once with halfway ties (an even major extent twice the
    // minor one) and once without, and the axes and diagonals.
    const std::initializer_list<TPoint> Ends = {
        {12, 6}, {6, 12},  {-6, 12}, {-12, 6}, {-12, -6}, {-6, -12}, {6, -12}, {12, -6},
        {13, 5}, {5, 13},  {-5, 13}, {-13, 5}, {-13, -5}, {-5, -13}, {5, -13}, {13, -5},
        {12, 0}, {0, 12},  {-12, 0}, {0, -12}, {9, 9},    {-9, 9},   {-9, -9}, {9, -9},
        {10, 4}, {4, -10}, {-14, 2}, {14, 10}, {3, 15},   {-15, -1}, {8, 6},   {-6, 2}};
    // The centre of a 33x33 bitmap is (16, 16), and no offset is longer than 15, so these lines
    // stay clear of the edges and test only the choice of pixels.
    for (const TPoint& E : Ends)
        TScript(Cases, "line_" + Num(E.X) + "_" + Num(E.Y), 33, 33)
            .Line(16, 16, 16 + E.X, 16 + E.Y);
    // The same slope as (12, 6) from the centre, but with ties on other rows: at X = 3 the exact Y
    // is 5.5, between an odd row and the even one below, while from the centre X = 17 gives 16.5,
    // between an even row and an odd one. A tie rule that depends on the row's parity shows up
    // here.
    TScript(Cases, "line_tie_12x6_from_2_5", 20, 16).Line(2, 5, 14, 11);
    // Lengths 0, 1 and 2 in a few directions.
    const std::initializer_list<TPoint> Short = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {1, 1},  {-1, -1},
                                                 {2, 0}, {2, 1}, {1, 2}, {-2, 1}, {2, -2}, {0, -2}};
    // LineTo leaves out its end point, so length 0 paints nothing and length 1 paints just (4, 4).
    for (const TPoint& E : Short)
        TScript(Cases, "short_" + Num(E.X) + "_" + Num(E.Y), 8, 8).Line(4, 4, 4 + E.X, 4 + E.Y);
    // Clipped at each edge, through two corners, and far outside.
    TScript(Cases, "clip_left_right", 20, 20).Line(-30, -7, 50, 33);
    TScript(Cases, "clip_bottom_top", 20, 20).Line(13, 40, 2, -25);
    TScript(Cases, "clip_into_corner", 20, 20).Line(-5, 3, 25, 21).Line(25, 2, -3, 24);
    // These coordinates do not fit in 16 bits, and nearly the whole line lies outside, so the
    // slope has to survive heavy clipping.
    TScript(Cases, "clip_far_outside", 20, 20)
        .Line(-100000, 5, 100000, 14)
        .Line(7, -90000, 12, 90000);
    // Both lines pass wholly below or above the bitmap: Y runs from 25 to 21 under the last row,
    // 19, and from -1 to -3 over the first. The picture stays white.
    TScript(Cases, "clip_missing", 20, 20).Line(-10, 25, 30, 21).Line(-5, -1, 25, -3);
    // The ends lie at X = 20 and Y = 20, one past the last column and row. As the end point is not
    // painted, only the pixels before it count.
    TScript(Cases, "clip_end_on_edge", 20, 20).Line(3, 3, 20, 9).Line(17, 2, 9, 20);
}

void Paths(std::vector<TCase>& Cases)
{
    const std::vector<TPoint> Star = {{3, 3}, {25, 9}, {6, 24}, {14, 1}, {22, 23}, {4, 12}};
    // Draws the star by separate LineTo calls; the next case sends the same points as one
    // Polyline. The loop starts at 2 because Line has used the first two points.
    TScript Chain(Cases, "lineto_chain", 30, 30);
    Chain.Line(Star[0].X, Star[0].Y, Star[1].X, Star[1].Y);
    for (std::size_t K = 2; K < Star.size(); ++K)
        Chain.LineTo(Star[K].X, Star[K].Y);
    TScript(Cases, "polyline_star", 30, 30).Path(TOp::Polyline, Star);
    // Goes back over its first segment and repeats (14, 20), which gives a segment of length 0 in
    // the middle of a path.
    TScript(Cases, "polyline_back_and_forth", 30, 30)
        .Path(TOp::Polyline, {{2, 5}, {27, 5}, {2, 5}, {14, 20}, {14, 20}, {27, 27}});
    // The star crosses itself, and a pixel inverted twice has its old colour again, so this shows
    // how often the crossings are painted.
    TScript(Cases, "polyline_not", 30, 30).Pen(psSolid, 1, pmNot).Path(TOp::Polyline, Star);
}

void Rectangles(std::vector<TCase>& Cases)
{
    struct TBox {
        const char* Name;
        TRect R;
    };
    // Right and bottom are exclusive: "one" covers the single pixel (5, 5), and "empty_x" has no
    // columns. Each box gives five cases, two of them without an outline or fill.
    const std::initializer_list<TBox> Boxes = {
        {"normal", {2, 3, 17, 12}},   {"inverted", {17, 12, 2, 3}}, {"thin_x", {4, 2, 5, 14}},
        {"thin_y", {2, 6, 16, 7}},    {"two", {5, 5, 7, 7}},        {"three", {5, 5, 8, 8}},
        {"one", {5, 5, 6, 6}},        {"empty_x", {6, 2, 6, 12}},   {"empty_y", {2, 6, 14, 6}},
        {"clipped", {-4, -3, 12, 25}}};
    for (const TBox& B : Boxes) {
        const TRect& R = B.R;
        const std::string Name = std::string("rect_") + B.Name;
        // The two marks go to different calls: One to rectangles drawn with a visible pen,
        // Inverted to FillRect and InvertRect, which use no pen. Inverted looks at left and right
        // alone.
        const bool One = R.Width() == 1 && R.Height() == 1, Inverted = R.Left > R.Right;
        TScript(Cases, Name, 20, 16)
            .Box(TOp::Rectangle, R.Left, R.Top, R.Right, R.Bottom)
            .WineDiffers(One ? OneByOne : "");
        TScript(Cases, Name + "_clear_pen", 20, 16)
            .Pen(psClear)
            .Box(TOp::Rectangle, R.Left, R.Top, R.Right, R.Bottom);
        TScript(Cases, Name + "_clear_brush", 20, 16)
            .Brush(bsClear)
            .Box(TOp::Rectangle, R.Left, R.Top, R.Right, R.Bottom)
            .WineDiffers(One ? OneByOne : "");
        TScript(Cases, "fillrect_" + std::string(B.Name), 20, 16)
            .Box(TOp::FillRect, R.Left, R.Top, R.Right, R.Bottom)
            .WineDiffers(Inverted ? InvertedRect : "");
        TScript(Cases, "invertrect_" + std::string(B.Name), 20, 16)
            .Box(TOp::InvertRect, R.Left, R.Top, R.Right, R.Bottom)
            .WineDiffers(Inverted ? InvertedRect : "");
    }
}

void Ellipses(std::vector<TCase>& Cases)
{
    // Each size, odd and even, sits in a bitmap with two spare pixels on each side. For D = 5 the
    // box covers columns 2 to 6 of 9, so a pixel painted outside the box is seen as a difference.
    for (int D = 1; D <= 32; ++D) {
        TScript(Cases, "ellipse_" + Num(D), D + 4, D + 4)
            .Box(TOp::Ellipse, 2, 2, 2 + D, 2 + D)
            .WineDiffers(D == 1 ? OneByOne : "");
        TScript(Cases, "ellipse_" + Num(D) + "_clear_brush", D + 4, D + 4)
            .Brush(bsClear)
            .Box(TOp::Ellipse, 2, 2, 2 + D, 2 + D)
            .WineDiffers(D == 1 ? OneByOne : "");
        TScript(Cases, "ellipse_" + Num(D) + "_clear_pen", D + 4, D + 4)
            .Pen(psClear)
            .Box(TOp::Ellipse, 2, 2, 2 + D, 2 + D);
    }
    // Some of these are tall too, such as 7x20 and 5x30, and carry no mark; a mark belongs to
    // single sizes, not to a general shape.
    const std::initializer_list<TPoint> Boxes = {
        {20, 7},  {7, 20}, {31, 12}, {12, 31}, {2, 9},  {9, 2},  {1, 10}, {10, 1},
        {25, 24}, {40, 3}, {15, 3},  {17, 4},  {30, 5}, {5, 30}, {8, 3},  {26, 6}};
    // The same turned on their side, where Wine goes wrong.
    const std::initializer_list<TPoint> Tall = {{3, 15}, {4, 17}, {3, 8}, {6, 26}};
    // Makes the outlined and the clear-pen case of one size and gives both the same mark, or none
    // when Why is empty.
    auto Script = [&](const TPoint& S, const std::string& Why) {
        const std::string Name = "ellipse_" + Num(S.X) + "x" + Num(S.Y);
        TScript(Cases, Name, S.X + 4, S.Y + 4)
            .Box(TOp::Ellipse, 2, 2, 2 + S.X, 2 + S.Y)
            .WineDiffers(Why);
        TScript(Cases, Name + "_clear_pen", S.X + 4, S.Y + 4)
            .Pen(psClear)
            .Box(TOp::Ellipse, 2, 2, 2 + S.X, 2 + S.Y)
            .WineDiffers(Why);
    };
    for (const TPoint& S : Boxes)
        Script(S, "");
    for (const TPoint& S : Tall)
        Script(S, TallEllipse);
    TScript(Cases, "ellipse_20x9_clear_pen", 24, 13).Pen(psClear).Box(TOp::Ellipse, 2, 2, 22, 11);
    // Corners in reverse order, a box of 17 by 14. Unlike the inverted FillRect it has no mark, so
    // the two sides must agree.
    TScript(Cases, "ellipse_inverted", 24, 20).Box(TOp::Ellipse, 20, 16, 3, 2);
    // The box passes the left, top and bottom edges, while its right edge at 14 stays inside, so
    // the curve is cut but still visible.
    TScript(Cases, "ellipse_clipped", 20, 20).Box(TOp::Ellipse, -9, -4, 14, 27);
}

void Polygons(std::vector<TCase>& Cases)
{
    const std::vector<TPoint> Triangle = {{3, 2}, {26, 11}, {9, 27}};
    const std::vector<TPoint> Face = {{4, 9}, {19, 3}, {27, 17}, {11, 26}};
    const std::vector<TPoint> Arrow = {{2, 14},  {14, 2},  {26, 14}, {18, 14},
                                       {18, 27}, {10, 27}, {10, 14}};
    // Its edges cross and enclose the middle twice. The reference leaves the DC in its default
    // alternate fill mode, so that middle stays unfilled.
    const std::vector<TPoint> Pentagram = {{15, 1}, {23, 27}, {2, 10}, {28, 10}, {7, 27}};
    const std::vector<TPoint> BowTie = {{2, 3}, {27, 24}, {27, 3}, {2, 24}};
    struct TShape {
        const char* Name;
        // Refers to the vectors above, which live until the function returns, so no points are
        // copied into the shape.
        const std::vector<TPoint>& Points;
    };
    for (const TShape& S :
         {TShape{"triangle", Triangle}, TShape{"face", Face}, TShape{"arrow", Arrow},
          TShape{"pentagram", Pentagram}, TShape{"bowtie", BowTie}}) {
        const std::string Name = std::string("polygon_") + S.Name;
        TScript(Cases, Name, 30, 30).Path(TOp::Polygon, S.Points);
        TScript(Cases, Name + "_clear_pen", 30, 30).Pen(psClear).Path(TOp::Polygon, S.Points);
        TScript(Cases, Name + "_clear_brush", 30, 30).Brush(bsClear).Path(TOp::Polygon, S.Points);
    }
    TScript(Cases, "polygon_clipped", 20, 20)
        .Path(TOp::Polygon, {{-8, 4}, {14, -9}, {30, 25}, {3, 18}});
    TScript(Cases, "polygon_two_points", 20, 20).Path(TOp::Polygon, {{3, 4}, {15, 12}});
    // The three points lie on one line, each step being (6, 4), so the polygon has an outline but
    // no area.
    TScript(Cases, "polygon_flat", 20, 20).Path(TOp::Polygon, {{3, 4}, {9, 8}, {15, 12}});
}

void PenStyles(std::vector<TCase>& Cases)
{
    struct TStyle {
        const char* Name;
        TPenStyle Style;
    };
    const std::vector<TPoint> Zigzag = {{2, 2}, {9, 2}, {9, 7}, {20, 12}, {3, 25}, {28, 27}};
    // These styles are used with the default width of 1, because CreatePen draws its dashed styles
    // solid when the pen is wider.
    for (const TStyle& S :
         {TStyle{"dash", psDash}, TStyle{"dot", psDot}, TStyle{"dashdot", psDashDot},
          TStyle{"dashdotdot", psDashDotDot}, TStyle{"clear", psClear}}) {
        const std::string Name = S.Name;
        TScript(Cases, "style_" + Name + "_line", 60, 8).Pen(S.Style).Line(1, 3, 58, 5);
        TScript(Cases, "style_" + Name + "_polyline", 30, 30)
            .Pen(S.Style)
            .Path(TOp::Polyline, Zigzag);
        TScript(Cases, "style_" + Name + "_rect", 30, 24)
            .Pen(S.Style)
            .Box(TOp::Rectangle, 2, 2, 27, 21);
        TScript(Cases, "style_" + Name + "_ellipse", 30, 24)
            .Pen(S.Style)
            .Box(TOp::Ellipse, 2, 2, 27, 21);
        // The line starts 17 pixels left of the bitmap, so the pattern at the visible edge is
        // right only if the clipped part still counts towards it.
        TScript(Cases, "style_" + Name + "_clipped", 30, 8).Pen(S.Style).Line(-17, 3, 40, 4);
    }
    // This box is 28 by 22, even both ways; the style ellipses above are 25 by 19, odd both ways.
    TScript(Cases, "style_dashdot_ellipse_even", 32, 26)
        .Pen(psDashDot)
        .Box(TOp::Ellipse, 2, 2, 30, 24);
    TScript(Cases, "style_dashdot_ellipse_clipped", 20, 20)
        .Pen(psDashDot)
        .Box(TOp::Ellipse, -9, -4, 14, 27);
    TScript(Cases, "style_dashdot_rect_clipped", 20, 20)
        .Pen(psDashDot)
        .Box(TOp::Rectangle, -9, -4, 14, 27);
    // Follows the first five Zigzag points by separate calls, which shows whether the pattern runs
    // on from one LineTo to the next or starts again.
    TScript(Cases, "style_dashdot_lineto_chain", 30, 30)
        .Pen(psDashDot)
        .Line(2, 2, 9, 2)
        .LineTo(9, 7)
        .LineTo(20, 12)
        .LineTo(3, 25);
}

void NotMode(std::vector<TCase>& Cases)
{
    // Over a patch of the brush colour, so inverting shows on two colours.
    auto Script = [&](const std::string& Name) -> TScript {
        TScript S(Cases, "not_" + Name, 30, 30);
        // The patch is filled before the inverting pen is chosen and covers columns 0 to 14, so
        // the shapes below straddle its edge. Inverting turns white into black and the brush
        // colour (0, 0, 180) into (255, 255, 75).
        S.Brush().Box(TOp::FillRect, 0, 0, 15, 30).Pen(psSolid, 1, pmNot);
        return S;
    };
    Script("line").Line(2, 3, 27, 22);
    Script("rect").Box(TOp::Rectangle, 3, 4, 26, 25);
    // A further Pen call has to pass pmNot again, because its Mode defaults to pmCopy.
    Script("rect_clear_pen").Pen(psClear, 1, pmNot).Box(TOp::Rectangle, 3, 4, 26, 25);
    Script("rect_clear_brush").Brush(bsClear).Box(TOp::Rectangle, 3, 4, 26, 25);
    Script("ellipse").Box(TOp::Ellipse, 3, 4, 26, 25);
    Script("ellipse_clear_brush").Brush(bsClear).Box(TOp::Ellipse, 3, 4, 26, 25);
    Script("polygon").Path(TOp::Polygon, {{4, 9}, {19, 3}, {27, 17}, {11, 26}});
    Script("polygon_pentagram").Path(TOp::Polygon, {{15, 1}, {23, 27}, {2, 10}, {28, 10}, {7, 27}});
    Script("dashed_polyline")
        .Pen(psDash, 1, pmNot)
        .Path(TOp::Polyline, {{2, 2}, {27, 20}, {4, 27}});
    // Parts of a wide stroke that overlap would turn back if painted twice, so these cases show
    // whether the stroke is inverted as one area.
    Script("wide_ellipse").Pen(psSolid, 3, pmNot).Box(TOp::Ellipse, 3, 4, 26, 25);
    Script("wide_polygon")
        .Pen(psSolid, 2, pmNot)
        .Path(TOp::Polygon, {{4, 9}, {19, 3}, {27, 17}, {11, 26}});
    Script("wide_rect").Pen(psSolid, 3, pmNot).Box(TOp::Rectangle, 3, 4, 26, 25);
    Script("wide_line").Pen(psSolid, 3, pmNot).Path(TOp::Polyline, {{2, 2}, {27, 20}, {4, 27}});
}

void WidePens(std::vector<TCase>& Cases)
{
    // One even and one odd width: a stroke 3 wide can lie evenly about its line of pixels, one 2
    // wide has to lean to a side.
    for (int W = 2; W <= 3; ++W) {
        const std::string P = "wide" + Num(W) + "_";
        for (const TPoint& E : {TPoint{12, 0}, TPoint{0, 12}, TPoint{12, 5}, TPoint{-5, 12},
                                TPoint{9, 9}, TPoint{-12, -7}})
            TScript(Cases, P + "line_" + Num(E.X) + "_" + Num(E.Y), 33, 33)
                .Pen(psSolid, W)
                .Line(16, 16, 16 + E.X, 16 + E.Y);
        TScript(Cases, P + "short", 10, 10).Pen(psSolid, W).Line(4, 4, 5, 4);
        TScript(Cases, P + "polyline", 30, 30)
            .Pen(psSolid, W)
            .Path(TOp::Polyline, {{3, 3}, {25, 9}, {6, 24}, {26, 26}});
        TScript(Cases, P + "rect", 24, 20).Pen(psSolid, W).Box(TOp::Rectangle, 3, 3, 20, 16);
        TScript(Cases, P + "ellipse", 24, 20).Pen(psSolid, W).Box(TOp::Ellipse, 3, 3, 20, 16);
        TScript(Cases, P + "ellipse_clipped", 20, 20)
            .Pen(psSolid, W)
            .Box(TOp::Ellipse, -9, -4, 14, 27);
        TScript(Cases, P + "polygon", 30, 30)
            .Pen(psSolid, W)
            .Path(TOp::Polygon, {{4, 9}, {19, 3}, {27, 17}, {11, 26}});
    }
}

void Pixels(std::vector<TCase>& Cases)
{
    // Two opposite corners, one inner pixel, then X = -1 and X = 8, just outside the 8 columns,
    // which must change nothing.
    TScript(Cases, "setpixel", 8, 8).Pixel(0, 0).Pixel(7, 7).Pixel(3, 5).Pixel(-1, 2).Pixel(8, 3);
}

} // namespace

// Takes no input and builds the same table on each call, which is what lets two separate programs
// agree on the cases by name and position.
std::vector<TCase> AllCases()
{
    std::vector<TCase> Cases;
    Lines(Cases);
    Paths(Cases);
    Rectangles(Cases);
    Ellipses(Cases);
    Polygons(Cases);
    PenStyles(Cases);
    NotMode(Cases);
    WidePens(Cases);
    Pixels(Cases);
    return Cases;
}

} // namespace GdiCases
