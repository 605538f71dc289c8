/*
 * Runs the colour-light puzzle: each chip carries two operations on a green, red and blue light
 * triple, and chips in slots chain the light panel after panel from the start. genData draws a
 * start and commands whose chain, with chip i in slot i, gives the goal. initGame loads the saved
 * array and places chips and panels, and each tick glides chips and fades panels. select and
 * deselect move chips between table and slots and re-run genLight, which rebuilds the chain and
 * wins when every slot is filled and the last light equals the goal.
 */
#include "03_minigame_04.h"

#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>
#include <cmath>

namespace local_03_minigame_04
{
const MiniGame::Setup kSetup = {"03_minigame_04", 3, 4, 16004,
                                  {"01_snd_00", "01_snd_01", "01_snd_02", "01_snd_03", "04_snd_04", "05_snd_05"}};

// Indices passed to sounds.play and winGame.
enum Sound
{
    kSndWin = 0,
    kSndGrab = 1,
    kSndSlot = 2,
    kSndTable = 3,
};

// The ints of a command.
enum
{
    // Offsets inside a chip's command in the saved array: two colour and operation pairs, the
    // table place in 0..100 units, and the slot, -1 while on the table.
    kColour1 = 0,
    kOp1 = 1,
    kColour2 = 2,
    kOp2 = 3,
    kTableX = 4,
    kTableY = 5,
    kSlot = 6,
};

// The goal triple sits at 45, after the commands, which stateValid reads at 3 + 9 × i.
const int kStart = 0; ///< start light in the saved array
const int kGoal = 45; ///< goal light in the saved array

// Depth of the chips' plane; getPos and deselect set z to 0.15 × chip number minus this.
const float kPlaneDepth = 99.0f;
/// A chip nearer than this to a slot in x and y is over it.
const float kSlotReach = 2.0f;

// Callers use the result as 0..n-1: draw(4) fills a light of 0..3 and draw(3) a colour, as
// stateValid's ranges require.
int draw(int n)
{
    return ScriptObject::random(n);
}

bool inRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}
} // namespace local_03_minigame_04

// The frame is given the saved array, its size, and the won and timer fields by address.
sc_03_minigame_04::sc_03_minigame_04(int /*mostDerived*/) : CGameFrame(local_03_minigame_04::kSetup, saved, kSaved, &won, &timerId)
{
}

// The pointer is updated first, then the chips that follow it, then the panel fades.
void sc_03_minigame_04::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    pointer.carryTick(local_03_minigame_04::kPlaneDepth, *this, won);
    moveCmds(dt);
    moveLights(dt);
}

// Applies operation cm to colour cl of triple c and returns 1 only if no value reached a bound: 0
// adds 1, 1 adds 2, 2 takes 1, 3 takes 2, 4 pours. A colour outside 0..2 or an unknown operation
// changes nothing and returns 0.
int sc_03_minigame_04::change(int* c, int cl, int cm)
{
    TQ_TRACE(" change(int *c, int cl, int cm)");
    if (!local_03_minigame_04::inRange(cl, 0, 2))
        return 0;
    int& v = c[cl];
    switch (cm)
    {
    case 0:
    case 1:
        v += cm + 1;
        // Reaching 3 counts as a bound: 1 plus 2 gives 3 and returns 0, while 1 plus 1 gives 2 and
        // returns 1.
        if (v >= 3)
        {
            v = 3;
            return 0;
        }
        return 1;
    case 2:
    case 3:
        v -= cm - 1;
        // Reaching 0 is a bound too: 2 minus 2 clamps at 0 and returns 0.
        if (v <= 0)
        {
            v = 0;
            return 0;
        }
        return 1;
    case 4:
    {
        // The colour pours into the next one: green into red, red into
        // blue, blue into green.
        int& next = c[(cl + 1) % 3];
        int& other = c[(cl + 2) % 3];
        // For example {1, 2, 0} pouring colour 0 gives next 2 + 1 = 3, clamped, so {0, 3, 0} and
        // 0; the third colour only fails when it is already at 3.
        next += v;
        v = 0;
        int result = 1;
        if (next >= 3)
        {
            next = 3;
            result = 0;
        }
        if (other >= 3)
        {
            other = 3;
            result = 0;
        }
        return result;
    }
    default:
        return 0;
    }
}

// Clears the array, draws the start light, then redraws the whole command set until exactly three
// pours occur, derives the goal and saves.
void sc_03_minigame_04::genData()
{
    TQ_TRACE(" genData()");
    for (int& v : saved)
        v = 0;
    won = 0;
    for (int k = 0; k < 3; ++k)
        saved[local_03_minigame_04::kStart + k] = local_03_minigame_04::draw(4);

    // Every draw of a single operation can succeed: a colour at 0 or 1
    // takes +1, one at 2 or 3 takes -1.  Sets of commands are drawn until
    // exactly three of the eight operations pour a colour.
    int pours = 0;
    do
    {
        // Each attempt replays from the start light, so the triple follows the chain of chips in
        // their own slot order.
        int light[3] = {saved[local_03_minigame_04::kStart], saved[local_03_minigame_04::kStart + 1], saved[local_03_minigame_04::kStart + 2]};
        pours = 0;
        for (int k = 0; k < kChips; ++k)
        {
            int* cmd = command(k);
            int copy[3];
            // Each operation is tried on a copy and kept only if change returns 1, so no step of
            // the intended chain hits a bound.
            do
            {
                cmd[local_03_minigame_04::kColour1] = local_03_minigame_04::draw(3);
                cmd[local_03_minigame_04::kOp1] = local_03_minigame_04::draw(5);
                std::copy(light, light + 3, copy);
            } while (change(copy, cmd[local_03_minigame_04::kColour1], cmd[local_03_minigame_04::kOp1]) == 0);
            std::copy(copy, copy + 3, light);
            int accepted = 0;
            do
            {
                cmd[local_03_minigame_04::kColour2] = local_03_minigame_04::draw(3);
                cmd[local_03_minigame_04::kOp2] = local_03_minigame_04::draw(5);
                std::copy(light, light + 3, copy);
                accepted = change(copy, cmd[local_03_minigame_04::kColour2], cmd[local_03_minigame_04::kOp2]);
            } while (cmd[local_03_minigame_04::kColour2] == cmd[local_03_minigame_04::kColour1] || accepted == 0);
            std::copy(copy, copy + 3, light);
            // Chips lie left or right of the table's middle band.
            const int side = local_03_minigame_04::draw(2);
            // Table X lies in 0..29 or 70..99, which getPos turns into x from -50 to -21 or from
            // 20 to 49.
            cmd[local_03_minigame_04::kTableX] = side * 70 + local_03_minigame_04::draw(30);
            cmd[local_03_minigame_04::kTableY] = local_03_minigame_04::draw(100);
            cmd[local_03_minigame_04::kSlot] = -1;
            pours += (cmd[local_03_minigame_04::kOp1] == 4) + (cmd[local_03_minigame_04::kOp2] == 4);
        }
    } while (pours != 3);

    // The goal is the chain's result, so chip i in slot i solves the puzzle.
    calcLight();
    saveGame();
}

// Replays the commands in chip order from the start light into panels 1 to kChips and stores the
// last triple as the goal.
void sc_03_minigame_04::calcLight()
{
    TQ_TRACE(" calcLight()");
    for (int k = 0; k < 3; ++k)
        panels[0].light[k] = saved[local_03_minigame_04::kStart + k];
    for (int j = 1; j <= kChips; ++j)
    {
        std::copy(panels[j - 1].light, panels[j - 1].light + 3, panels[j].light);
        const int* cmd = command(j - 1);
        change(panels[j].light, cmd[local_03_minigame_04::kColour1], cmd[local_03_minigame_04::kOp1]);
        change(panels[j].light, cmd[local_03_minigame_04::kColour2], cmd[local_03_minigame_04::kOp2]);
    }
    for (int k = 0; k < 3; ++k)
        saved[local_03_minigame_04::kGoal + k] = panels[kChips].light[k];
}

// Checks every saved value against the ranges genData draws; the table places allow 0..100 because
// setPos writes 100 at the table's edge.
bool sc_03_minigame_04::stateValid() const
{
    TQ_TRACE(" stateValid()");
    for (int k = 0; k < 3; ++k)
        if (!local_03_minigame_04::inRange(saved[local_03_minigame_04::kStart + k], 0, 3) || !local_03_minigame_04::inRange(saved[local_03_minigame_04::kGoal + k], 0, 3))
            return false;
    for (int i = 0; i < kChips; ++i)
    {
        const int* cmd = &saved[3 + 9 * i];
        if (!local_03_minigame_04::inRange(cmd[local_03_minigame_04::kColour1], 0, 2) || !local_03_minigame_04::inRange(cmd[local_03_minigame_04::kColour2], 0, 2) || !local_03_minigame_04::inRange(cmd[local_03_minigame_04::kOp1], 0, 4) ||
            !local_03_minigame_04::inRange(cmd[local_03_minigame_04::kOp2], 0, 4) || !local_03_minigame_04::inRange(cmd[local_03_minigame_04::kTableX], 0, 100) || !local_03_minigame_04::inRange(cmd[local_03_minigame_04::kTableY], 0, 100) ||
            !local_03_minigame_04::inRange(cmd[local_03_minigame_04::kSlot], -1, kChips - 1))
            return false;
    }
    return true;
}

// Restores the saved state, rebuilds each chip's object, signs and place and each panel's lamps,
// then the chain, and restarts the frame timer.
void sc_03_minigame_04::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    // A chip carried when the game was left is put down.
    selected = -1;
    pointer.drop();
    // Slot positions are read in a loop of their own because a slotted chip takes the slot
    // position stored under another chip's index.
    for (int i = 0; i < kChips; ++i)
    {
        chips[i].slotObject = findObjectIndexed("03_01_game_scheme_", i);
        chips[i].slotPos = getPosition(chips[i].slotObject);
    }
    for (int i = 0; i < kChips; ++i)
    {
        _CHIP& chip = chips[i];
        const int* cmd = command(i);
        chip.chipObject = findObjectIndexed("03_01_game_chip_", i);
        chip.chipMaterial = ScriptObject::indexedKey("03_01_game_chip_", i);
        setMaterial(chip.chipObject, 2, chip.chipMaterial);
        sign(i, 0, cmd[local_03_minigame_04::kColour1], cmd[local_03_minigame_04::kOp1]);
        sign(i, 1, cmd[local_03_minigame_04::kColour2], cmd[local_03_minigame_04::kOp2]);
        // from, current and to are set equal with t at 1, so the first glide has no distance to
        // cover.
        chip.t = 1.0f;
        chip.zBias = i * 0.01f;
        chip.glow = 0.0f;
        if (cmd[local_03_minigame_04::kSlot] == -1)
            getPos(i, chip.to);
        else
            chip.to = chips[cmd[local_03_minigame_04::kSlot]].slotPos;
        chip.from = chip.current = chip.to;
        setPosition(chip.chipObject, chip.to);
    }
    for (int j = 0; j < kPanels; ++j)
    {
        _PANEL& panel = panels[j];
        panel.panelObject = findObjectIndexed("03_01_game_panel_", j);
        panel.brightness = 0.0f;
        panel.active = 0;
        panel.greenMaterial = ScriptObject::indexedKey("03_01_game_light_green_", j);
        panel.redMaterial = ScriptObject::indexedKey("03_01_game_light_red_", j);
        panel.blueMaterial = ScriptObject::indexedKey("03_01_game_light_blue_", j);
        const String* materials[3] = {&panel.greenMaterial, &panel.redMaterial, &panel.blueMaterial};
        // Lamps 0 to 2 take the green material, 3 to 5 red, 6 to 8 blue.
        for (int lamp = 0; lamp < 9; ++lamp)
            setMaterial(panel.panelObject, panel.lampSub[lamp], *materials[lamp / 3]);
    }
    genLight();
    ScriptObject::restartFrameTimer(getOwner(), timerId);
}

// Gives face sub of chip c its own material, numbered 2c + sub, and sets its texture from the
// colour with the operation number appended by strAddInt.
void sc_03_minigame_04::sign(int c, int sub, int cl, int cm)
{
    TQ_TRACE(" sign(int c, int sub, int cl, int cm)");
    const String material = ScriptObject::indexedKey("03_01_game_cmd_", 2 * c + sub);
    setMaterial(chips[c].chipObject, sub, material);
    String texture = ScriptObject::indexedKey("03_01_game_cmd_", cl, "_");
    strAddInt(cm, texture, 2);
    materialSetTexturePassUnit(material, 0, 0, texture + ".tga");
}

// Maps the table place to the plane: X 10, Y 0 and chip 2 give (-40, -7, 0.3 - 99).
void sc_03_minigame_04::getPos(int i, vec3& p)
{
    TQ_TRACE(" getPos(int i, vec3 &p)");
    const int* cmd = command(i);
    p.x = static_cast<float>(cmd[local_03_minigame_04::kTableX] - 50);
    p.y = -7.0f - 0.23f * static_cast<float>(cmd[local_03_minigame_04::kTableY]);
    p.z = 0.15f * static_cast<float>(i) - local_03_minigame_04::kPlaneDepth;
}

// The inverse of getPos for x and y, truncated: x 50 and y -30 give X 100 and Y 100.
void sc_03_minigame_04::setPos(int i, const vec3& p)
{
    TQ_TRACE(" setPos(int i, vec3 p)");
    int* cmd = command(i);
    const float fx = (p.x + 50.0f) / 100.0f;
    const float fy = (p.y + 7.0f) / -23.0f;
    cmd[local_03_minigame_04::kTableX] = static_cast<int>(fx * 100.0f);
    cmd[local_03_minigame_04::kTableY] = static_cast<int>(fy * 100.0f);
}

// Rebuilds the lit chain from the slots, refreshes the lamps of unlit panels and checks for the
// win.
void sc_03_minigame_04::genLight()
{
    TQ_TRACE(" genLight()");
    for (int j = 1; j <= kChips; ++j)
    {
        std::fill(panels[j].light, panels[j].light + 3, 0);
        panels[j].active = 0;
    }
    for (int k = 0; k < 3; ++k)
    {
        panels[0].light[k] = saved[local_03_minigame_04::kStart + k];
        panels[kPanels - 1].light[k] = saved[local_03_minigame_04::kGoal + k];
    }
    // The chain of lit panels ends at the first empty slot.
    for (int j = 1; j <= kChips; ++j)
    {
        // If several chips claim one slot, the highest-numbered one is used.
        int chip = -1;
        for (int i = 0; i < kChips; ++i)
            if (command(i)[local_03_minigame_04::kSlot] == j - 1)
                chip = i;
        if (chip == -1)
            break;
        const int* cmd = command(chip);
        std::copy(panels[j - 1].light, panels[j - 1].light + 3, panels[j].light);
        change(panels[j].light, cmd[local_03_minigame_04::kColour1], cmd[local_03_minigame_04::kOp1]);
        change(panels[j].light, cmd[local_03_minigame_04::kColour2], cmd[local_03_minigame_04::kOp2]);
        panels[j].active = 1;
    }
    for (_PANEL& panel : panels)
    {
        // A panel that is still lit keeps its lamps until it has faded out.
        if (panel.brightness > 0.0f)
            continue;
        const String* materials[3] = {&panel.greenMaterial, &panel.redMaterial, &panel.blueMaterial};
        for (int colour = 0; colour < 3; ++colour)
            for (int n = 0; n < 3; ++n)
                setMaterial(panel.panelObject, panel.lampSub[colour * 3 + n],
                            n < panel.light[colour] ? *materials[colour] : String("00_empty"));
    }
    // panels[kChips] is active only when every slot holds a chip.
    const _PANEL& last = panels[kChips];
    if (last.active && std::equal(last.light, last.light + 3, &saved[local_03_minigame_04::kGoal]))
        win();
}

void sc_03_minigame_04::win()
{
    TQ_TRACE(" win()");
    winGame(local_03_minigame_04::kSndWin);
}

void sc_03_minigame_04::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    // A piece numbered past the chips has no chip to carry.
    focused = local_03_minigame_04::inRange(i, 0, kChips - 1) ? i : -1;
}

// Takes the focused chip out of its slot at once, so the chain breaks there while it is carried.
void sc_03_minigame_04::select()
{
    TQ_TRACE(" select()");
    if (focused == -1)
        return;
    sounds.play(local_03_minigame_04::kSndGrab);
    selected = focused;
    pointer.grab();
    _CHIP& chip = chips[selected];
    // moveCmds adds this offset to the pointer point, so the chip keeps its place under the
    // pointer instead of jumping to it.
    grabOffset = MiniGame::holdOffset(chip.current, pointer.planePoint, 1.0f);
    chip.t = 1.0f;
    command(selected)[local_03_minigame_04::kSlot] = -1;
    genLight();
}

// Needs a carried chip, since selected indexes chips; it drops the chip into the slot under it if
// no chip holds that slot, otherwise onto the table, and glides it from where it is.
void sc_03_minigame_04::deselect()
{
    TQ_TRACE(" deselect()");
    _CHIP& chip = chips[selected];
    bool taken = false;
    // The carried chip's own slot was cleared in select, so it never counts itself.
    for (int i = 0; i < kChips; ++i)
        taken = taken || command(i)[local_03_minigame_04::kSlot] == slotUnder;
    const vec3 at = getPosition(chip.chipObject);
    if (slotUnder != -1 && !taken)
    {
        sounds.play(local_03_minigame_04::kSndSlot);
        command(selected)[local_03_minigame_04::kSlot] = slotUnder;
        chip.to = chips[slotUnder].slotPos;
    }
    else
    {
        // Onto the table, off its middle band.
        sounds.play(local_03_minigame_04::kSndTable);
        chip.to = at;
        chip.to.x = std::max(-50.0f, std::min(50.0f, chip.to.x));
        chip.to.y = std::max(-30.0f, std::min(-7.0f, chip.to.y));
        // An x between -17 and 17 is pushed to the nearer edge of the middle band: -5 becomes -17
        // and 5 becomes 17.
        if (chip.to.x > -17.0f && chip.to.x < 0.0f)
            chip.to.x = -17.0f;
        else if (chip.to.x > 0.0f && chip.to.x < 17.0f)
            chip.to.x = 17.0f;
        setPos(selected, chip.to);
    }
    chip.from = at;
    // z returns to the chip's table depth for both kinds of target.
    chip.to.z = 0.15f * static_cast<float>(selected) - local_03_minigame_04::kPlaneDepth;
    // t 0 starts the glide from at to the target.
    chip.t = 0.0f;
    selected = -1;
    pointer.drop();
    genLight();
}

void sc_03_minigame_04::moveCmds(float inc)
{
    TQ_TRACE(" moveCmds(float inc)");
    // slotUnder is found afresh each frame and stays -1 unless a chip is carried over a slot.
    slotUnder = -1;
    if (selected != -1)
    {
        _CHIP& carried = chips[selected];
        carried.to = pointer.planePoint + grabOffset;
        carried.t = 1.0f;
        // Over several slots at once, the highest number wins.
        for (int k = 0; k < kChips; ++k)
            if (std::fabs(carried.to.x - chips[k].slotPos.x) < local_03_minigame_04::kSlotReach &&
                std::fabs(carried.to.y - chips[k].slotPos.y) < local_03_minigame_04::kSlotReach)
                slotUnder = k;
    }
    for (int i = 0; i < kChips; ++i)
    {
        _CHIP& chip = chips[i];
        // The focused chip's glow rises five times as fast as the other chips' glow fades.
        if (i == focused)
            chip.glow = std::min(1.0f, chip.glow + inc * 5.0f);
        else
            chip.glow = std::max(0.0f, chip.glow - inc);
        materialSetColour2(chip.chipMaterial, 1, chip.glow, chip.glow, chip.glow, 1);
    }
    for (_CHIP& chip : chips)
    {
        // Each chip glides at rate 3 × inc, then takes its depth step.
        chip.current = Easing::glide(chip.from, chip.to, chip.t, inc * 3.0f, Easing::easeOut);
        chip.current.z += chip.zBias;
        setPosition(chip.chipObject, chip.current);
    }
}

// Active panels brighten and inactive ones fade at 2 × inc, clamped to 0..1; all three colour
// materials of a panel share one brightness.
void sc_03_minigame_04::moveLights(float inc)
{
    TQ_TRACE(" moveLights(float inc)");
    // The start and goal panels keep their materials' own colour.
    for (int j = 1; j <= kChips; ++j)
    {
        _PANEL& panel = panels[j];
        const float step = panel.active ? 2.0f * inc : -2.0f * inc;
        panel.brightness = std::max(0.0f, std::min(1.0f, panel.brightness + step));
        const float b = panel.brightness;
        materialSetColour(panel.greenMaterial, b, b, b, 1);
        materialSetColour(panel.redMaterial, b, b, b, 1);
        materialSetColour(panel.blueMaterial, b, b, b, 1);
    }
}

