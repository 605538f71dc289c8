/*
 * Runs the shelf puzzle and the cabinet on two frame timers of the owner, which ON_TIME tells
 * apart by id. genData draws the coloured books into saved, initGame dresses the books from it,
 * and click picks two books. bookProcess slides the picked books out and calls change at full
 * pull, which swaps their colours and saves; a check that holds once every book is back in place
 * calls winGame. Separately, a kOpen code starts openProcess, which moves the owner and answers
 * the requester when done. The stored variable lets ON_CREATE put the cabinet back in its open
 * pose on later visits.
 */
#include "03_minigame_16.h"

#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>

namespace local_03_minigame_16
{
const MiniGame::Setup kSetup = {"03_minigame_16", 3, 16, 16033, {"01_snd_00", "02_31"}};
const int kOpeningVoice = 3027;
const char* const kOpenVar = "03_05_libraryshkaf@open";
/// The books' object names count from 16.
const int kFirstName = 16;
/// The cabinet rises by this much, then slides aside by that much.
const float kRise = 100.0f;
const float kSlide = 318.0f;
/// A picked book slides this far out.
const float kPullOut = 10.0f;
const int kShuffles = 20;

enum Sound
{
    kSndWin = 0,
    kSndBook = 1,
};
} // namespace local_03_minigame_16

/// The shelf stands in the room, whose group holds the books and the
/// cabinet; nothing to pause.
sc_03_minigame_16::sc_03_minigame_16(int /*mostDerived*/)
    : CRoomGame(local_03_minigame_16::kSetup, saved, kSaved, &won, &frameTimer,
                {MiniGame::kResultShown, MiniGame::kStart, MiniGame::kClose, MiniGame::kSave, MiniGame::kHint})
{
}

void sc_03_minigame_16::prepare()
{
    TQ_TRACE(" prepare()");
    initSvet();
    initSvet2();
}

void sc_03_minigame_16::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CRoomGame::ON_CREATE();
    // home is read before any shift, so it stays the closed pose that openProcess offsets from.
    home = getPosition(getOwner());
    if (getVarI(local_03_minigame_16::kOpenVar) != 0)
    {
        // This is the offset the opening reaches: kSlide along x and kRise along y.
        setPosition(getOwner(), home + vec3(local_03_minigame_16::kSlide, local_03_minigame_16::kRise, 0.0f));
        // Open already: a later request is answered without a new opening.
        openT = 1.0f;
    }
}

void sc_03_minigame_16::pieceCode(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    // Codes other than kOpen go on to CGameFrame::pieceCode.
    if (code != kOpen)
    {
        CGameFrame::pieceCode(code, from);
        return;
    }
    sendNotifyByName("00_movies", local_03_minigame_16::kOpeningVoice, 0);
    // A repeated request during an opening keeps the running timer and only replaces the
    // requester.
    if (openTimer == 0)
        openTimer = ScriptObject::startFrameTimer(getOwner());
    requester = from;
    // The variable is set at the request, not at the end, so a later ON_CREATE puts the cabinet
    // open even if the opening was cut short.
    setVarI(local_03_minigame_16::kOpenVar, 1);
}

void sc_03_minigame_16::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    // The shelf stands in the room: it goes on while the frame pauses.
    const float dt = ScriptObject::frameSeconds();
    // Both timer ids stay 0 until started, so the param != 0 test keeps an unstarted id from
    // matching.
    if (param != 0 && param == frameTimer)
    {
        mouse.read();
        // Clicks and book slides stop at the win, while the lights keep running so their fades can
        // finish.
        if (mouse.pressed() && !won)
            click();
        if (!won)
            bookProcess(dt);
        svetProcess(dt);
        svet2Process(dt);
    }
    if (param != 0 && param == openTimer)
        openProcess(dt);
}

void sc_03_minigame_16::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    for (int k = 0; k < kEntries; ++k)
    {
        int book = 0;
        bool taken = true;
        // This is a rejection draw that retries until the book is on no earlier entry; with 15
        // entries among 44 books, a free book always remains.
        while (taken)
        {
            book = ScriptObject::random(kBooks);
            taken = false;
            for (int e = 0; e < k; ++e)
                taken = taken || saved[3 * e] == book;
        }
        // Wanted and shown colours start equal, and only the shuffle below separates them.
        const int colour = ScriptObject::random(5) + 1;
        saved[3 * k] = book;
        saved[3 * k + 1] = colour;
        saved[3 * k + 2] = colour;
    }
    // Swaps only move shown colours between entries, so the shown colours stay a rearrangement of
    // the wanted ones and every deal can be solved. Draws with a == b swap nothing. For example,
    // shown colours 2 on a and 4 on b become 4 and 2.
    for (int n = 0; n < local_03_minigame_16::kShuffles; ++n)
    {
        const int a = ScriptObject::random(kEntries);
        const int b = ScriptObject::random(kEntries);
        if (a != b)
            std::swap(saved[3 * a + 2], saved[3 * b + 2]);
    }
    saveGame();
}

bool sc_03_minigame_16::stateValid() const
{
    TQ_TRACE(" stateValid()");
    // Rejects a book index outside 0..43, an index met twice, and any colour outside 1..5.
    bool seen[kBooks] = {};
    for (int e = 0; e < kEntries; ++e)
    {
        const int book = saved[3 * e];
        if (book < 0 || book >= kBooks || seen[book])
            return false;
        seen[book] = true;
        for (int c : {saved[3 * e + 1], saved[3 * e + 2]})
            if (c < 1 || c > 5)
                return false;
    }
    return true;
}

void sc_03_minigame_16::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    // Every book is reset first, so books not on the entry list stay plain (colour 0), which click
    // and focusPiece refuse.
    for (int k = 0; k < kBooks; ++k)
    {
        _BOOK& book = books[k];
        book.left = findObjectIndexed("03_05_superkniga_left_", k + local_03_minigame_16::kFirstName);
        book.right = findObjectIndexed("03_05_superkniga_right_", k + local_03_minigame_16::kFirstName);
        book.picked = 0;
        book.colour = 0;
        book.pull = 0.0f;
        book.rest = book.shown = getPosition(book.left);
        // The orientation is read only from a found object; otherwise the earlier value stays.
        if (book.left != 0)
            book.orientation = getOrientation(book.left);
    }
    for (int e = 0; e < kEntries; ++e)
    {
        _BOOK& book = books[saved[3 * e]];
        // The left object takes the shown colour (entry slot 2), the right object the wanted one
        // (slot 1).
        setColor(book.left, saved[3 * e + 2]);
        setColor(book.right, saved[3 * e + 1]);
        book.colour = saved[3 * e + 2];
    }
}

void sc_03_minigame_16::initSvet()
{
    TQ_TRACE(" initSvet()");
    shelfLight = findObjectIndexed("03_knigi_svet_", 1);
    setVisible(shelfLight, false);
    shelfPulse = 0.0f;
}

void sc_03_minigame_16::initSvet2()
{
    TQ_TRACE(" initSvet2()");
    bookLight = findObjectIndexed("03_knigi_svet_", 2);
    setVisible(bookLight, false);
    bookLightLevel = 0.0f;
    bookLightOn = 0;
}

void sc_03_minigame_16::setColor(OBJECT_HANDLE obj, int c)
{
    TQ_TRACE(" setColor(OBJECT_HANDLE obj, int c)");
    // Colour 0 uses the plain material; colours 1..5 take a numbered one.
    setMaterial(obj, 0, c == 0 ? String("03_superkniga") : ScriptObject::indexedKey("03_superkniga_", c));
}

void sc_03_minigame_16::click()
{
    TQ_TRACE(" click()");
    if (focused == -1 || books[focused].colour == 0)
        return;
    // second stays set from its pick until change clears it, so clicks wait for the swap to
    // finish.
    if (second != -1)
        return; // a swap is under way
    sounds.play(local_03_minigame_16::kSndBook);
    // A first click picks a book, a click on the same book drops it, and a click on another book
    // starts the swap.
    if (first == -1)
    {
        first = focused;
        books[first].picked = 1;
    }
    else if (focused == first)
    {
        books[first].picked = 0;
        first = -1;
    }
    else
    {
        second = focused;
        books[second].picked = 1;
    }
}

void sc_03_minigame_16::change()
{
    TQ_TRACE(" change()");
    // Runs when the second book reaches full pull. Slot 2 of each entry follows the swap, and
    // clearing picked sends both books back.
    std::swap(books[first].colour, books[second].colour);
    for (int s : {first, second})
    {
        setColor(books[s].left, books[s].colour);
        const int e = find(s);
        if (e != -1)
            saved[3 * e + 2] = books[s].colour;
        books[s].picked = 0;
    }
    // Clearing both indices lets click accept a new pair.
    first = second = -1;
    saveGame();
}

bool sc_03_minigame_16::check() const
{
    TQ_TRACE(" check()");
    for (int e = 0; e < kEntries; ++e)
        if (saved[3 * e + 2] != saved[3 * e + 1])
            return false;
    return true;
}

int sc_03_minigame_16::find(int s) const
{
    TQ_TRACE(" find(int s)");
    for (int e = 0; e < kEntries; ++e)
        if (saved[3 * e] == s)
            return e;
    return -1;
}

void sc_03_minigame_16::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    // Indices outside 0..43 clear the focus.
    focused = i >= 0 && i < kBooks ? i : -1;
    // Plain books get no light, and neither does a won board.
    if (focused != -1 && books[focused].colour != 0 && !won)
        showSvet2(focused);
}

void sc_03_minigame_16::unfocusPiece()
{
    TQ_TRACE(" unfocusPiece()");
    focused = -1;
    // The light fades out in svet2Process, which hides it at level 0.
    bookLightOn = 0;
}

void sc_03_minigame_16::showSvet2(int i)
{
    TQ_TRACE(" showSvet2(int i)");
    // svet2Process reads this book so the light can follow its sliding position.
    bookLightBook = i;
    bookLightOn = 1;
    setVisible(bookLight, true);
    setOrientation(bookLight, books[i].orientation);
}

void sc_03_minigame_16::hideSvet2()
{
    TQ_TRACE(" hideSvet2()");
    bookLightOn = 0;
}

void sc_03_minigame_16::bookProcess(float inc)
{
    TQ_TRACE(" bookProcess(float inc)");
    // Right colours count only once every book is back in place.
    bool done = check();
    for (int k = 0; k < kBooks; ++k)
    {
        _BOOK& book = books[k];
        if (book.picked)
        {
            // At a rate of 2 per second, a book takes 0.5 s to come out or go back.
            book.pull += 2.0f * inc;
            if (book.pull >= 1.0f)
            {
                book.pull = 1.0f;
                // change runs only once per swap, because it clears second and picked.
                if (k == second)
                    change();
            }
        }
        else
            book.pull = std::max(0.0f, book.pull - 2.0f * inc);
        // Pull moves the book down along y: a pull of 0.5 puts it 5 units below rest.
        book.shown = book.rest + vec3(0.0f, -local_03_minigame_16::kPullOut * book.pull, 0.0f);
        setPosition(book.left, book.shown);
        if (book.pull > 0.0f)
            done = false;
    }
    if (done)
    {
        winGame(local_03_minigame_16::kSndWin);
        hideSvet2();
    }
}

void sc_03_minigame_16::svetProcess(float inc)
{
    TQ_TRACE(" svetProcess(float inc)");
    // After a win the pulse runs out and the light stays off.
    if (won && shelfPulse <= 0.0f)
    {
        setVisible(shelfLight, false);
        return;
    }
    // One pulse lasts 5 s. After a win the current pulse still finishes: a win at 0.4 leaves 3 s
    // before the light hides and the early return above takes over.
    shelfPulse += inc / 5.0f;
    if (shelfPulse >= 1.0f)
    {
        shelfPulse = 0.0f;
        if (won)
            setVisible(shelfLight, false);
    }
    const float a = Easing::cosine(2.0f * shelfPulse);
    materialSetColour(shelfLightMaterial, a, a, a, 1);
}

void sc_03_minigame_16::svet2Process(float inc)
{
    TQ_TRACE(" svet2Process(float inc)");
    if (bookLightOn)
    {
        // The light fades in over 1/3 s while following the book's shown position; it fades out
        // over 1 s and is hidden at 0.
        bookLightLevel = std::min(1.0f, bookLightLevel + 3.0f * inc);
        setPosition(bookLight, books[bookLightBook].shown);
    }
    else
    {
        bookLightLevel -= inc;
        if (bookLightLevel <= 0.0f)
        {
            bookLightLevel = 0.0f;
            setVisible(bookLight, false);
        }
    }
    materialSetColour(bookLightMaterial, bookLightLevel, bookLightLevel, bookLightLevel, 1);
}

void sc_03_minigame_16::openProcess(float inc)
{
    TQ_TRACE(" openProcess(float inc)");
    // At 0.2 per second, the opening takes 2.5 s of rising with overshoot, then 2.5 s of sliding
    // along x at full height. An openT of 0.75 gives the slide curve the argument 0.5.
    openT += inc * 0.2f;
    if (openT < 0.5f)
        setPosition(getOwner(), home + vec3(0.0f, local_03_minigame_16::kRise * Easing::overshoot(openT / 0.5f), 0.0f));
    else if (openT < 1.0f)
        setPosition(getOwner(), home + vec3(local_03_minigame_16::kSlide * Easing::cosine((openT - 0.5f) / 0.5f), local_03_minigame_16::kRise, 0.0f));
    else
    {
        // The answer goes from the owner to whoever sent the last request, with the same code.
        sendNotify(requester, getOwner(), kOpen);
        ScriptObject::stopFrameTimer(getOwner(), openTimer);
    }
}

void sc_03_minigame_16::started()
{
    TQ_TRACE(" started()");
    requester = starter;
    // A nonzero frameTimer is not started again.
    if (frameTimer == 0)
        frameTimer = ScriptObject::startFrameTimer(getOwner());
    setVisible(shelfLight, true);
}

void sc_03_minigame_16::quitGame()
{
    TQ_TRACE(" quitGame()");
    // There is no save here, because change saves after every swap.
    ScriptObject::stopFrameTimer(getOwner(), frameTimer);
    closed();
}

void sc_03_minigame_16::closed()
{
    TQ_TRACE(" closed()");
    // Hides both lights, whatever their fade level.
    setVisible(shelfLight, false);
    setVisible(bookLight, false);
}
