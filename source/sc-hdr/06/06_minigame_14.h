// The script registered as "06_minigame_14.sc": figures on a graph.  The
// board shows ten nodes joined by fourteen lines; ten figures wait on two
// side strips, each with a picture of a shape and a colour.  A figure
// dragged onto a free node stays there when it shares the shape or the
// colour with every figure on a node joined to it; ten figures on the
// nodes win.  Figures dropped elsewhere stay on the strips, pushed apart.
// The figures report the cursor over them ("06_04_game_figure"); the game
// reads the button itself.
#pragma once

#include "common/BoardPointer.h"
#include "Trace.h"
#include "common/GameFrame.h"
#include "common/Highlight.h"
#include "common/Slide.h"

class sc_06_minigame_14 : public MiniGame::CGameFrame, public MiniGame::CCarrier
{
public:
    static const int kFigures = 10;
    static const int kLines = 14;
    static const int kShapes = 3;
    static const int kCopies = 8; ///< figure objects of each shape
    static const int kSaved = 40;

    /// Figure i and node i.
    struct _FIGURE
    {
        OBJECT_HANDLE object = 0;
        OBJECT_HANDLE node = 0;
        MiniGame::CSlide slide;
        vec3 current = vec3::ZERO;
        vec3 nodePos = vec3::ZERO;
        int occupied = 0;    ///< node i holds a figure
        int nodePicture = -1; ///< the picture of the figure on node i
        int picture = 0;
    };

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_06_minigame_14(int mostDerived = 1);

    void tick(float dt) override;

    /// Home places and pictures such that figure n on node n solves the
    /// board; saved.
    void genData() override;
    /// The picture of figure i from those of figures c1 and c2: it shares
    /// an attribute with both.
    void genPic(int i, int c1, int c2);
    void initGame() override;
    /// Whether the loaded array holds places and pictures this game can show.
    bool stateValid() const override;
    /// The nodes' occupation from the figures that stand on them.
    void genState();
    void select() override;
    void deselect() override;
    /// Whether picture may stand on node n beside the figures joined to it.
    bool check(int n, int picture) const;
    /// Pushes the free figures apart and inside the strips.
    void checkCollise();
    bool collise(int i, int j);
    bool checkBorder(int i);
    void moveFigures(float dt);
    void moveSelect(float dt);
    /// The background's pulse after a placement.
    void moveFon(float dt);
    /// The background lights up after the win.
    void moveFon2(float dt);
    void focusPiece(int i) override;
    void win();
    /// The home place of figure i.
    vec3 getPos(int i) const;
    int nodeOf(int i) const { TQ_TRACE(" nodeOf(int i)"); return saved[4 * i + 3]; }

    _FIGURE figures[kFigures];
    int selected = -1;
    int nodeUnder = -1;
    vec3 grabOffset = vec3::ZERO;
    int pushApart = 0;
    MiniGame::CHighlight highlight; ///< on the figure under the cursor
    float phase = 1.0f;
    int pulse = 0;
    MiniGame::CBoardPointer pointer; ///< its drag state is the game's state
    int timerId = 0;
    int won = 0;
    int saved[kSaved] = {};
};
