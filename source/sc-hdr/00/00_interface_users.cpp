// Player profiles of "interface": the profiles menu, the name box with its
// keyboard entry, creating, renaming, selecting and deleting profiles,
// saving and loading the current profile, and starting a new game.
//
// A profile is one saved game, "save_NN.sav" in the user's folder; its name
// is the game variable "name" inside it.
#include "00_interface.h"
#include "00_loader_codes.h"

#include "Log.h"
#include "Trace.h"

#include <OgreSceneManager.h>

#include <cstdio>

namespace
{
// Keys of the input layer.
const int kKeyBackspace = 14;
// Indices into the input state's mKeyDown array.
const int kKeyReturn = 28;
const int kKeyLeftShift = 42;
const int kKeyRightShift = 54;
// The highest key that types: Space and everything above it type nothing.
const int kLastTypingKey = 56;
// Texts of the typing keys: 500 + key, 600 + key with shift.
const int kKeyTextBase = 500;
// Typing stops once the caption holds 15 characters.
const int kMaxNameLength = 15;
// Screenshot files per profile, numbered 00 to 49.
const int kPicturesPerProfile = 50;

std::wstring widen(const String& text)
{
    // Each byte becomes one wide character, which keeps ASCII file names unchanged.
    return std::wstring(text.begin(), text.end());
}
} // namespace

String sc_00_interface::saveFileName(int id)
{
    TQ_TRACE(" saveFileName(int id)");
    char name[32];
    // For example, id 7 gives "save_07.sav".
    std::snprintf(name, sizeof(name), "save_%02d.sav", id);
    return name;
}

void sc_00_interface::forEachProfileFile(int id, void (*action)(const std::wstring& fileName))
{
    TQ_TRACE(" forEachProfileFile(int id, void (*action)(const std::wstring& fileName))");
    // Passes the save file first, then every screenshot name: id 3 gives
    // "screen_shot_00_user_03.jpg" through "screen_shot_49_user_03.jpg". Names are passed whether
    // or not the file exists.
    action(widen(saveFileName(id)));
    for (int picture = 0; picture < kPicturesPerProfile; ++picture)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "screen_shot_%02d_user_%02d.jpg", picture, id);
        action(widen(name));
    }
}

// ---------------------------------------------------------------------------
// Saving and loading

bool sc_00_interface::save()
{
    TQ_TRACE(" save()");
    // With no valid current profile, nothing is written and false is returned.
    if (mCurSave < 0 || mCurSave >= kUserCount)
    {
        Log::print("\nWARNING: no current profile, nothing saved");
        return false;
    }
    if (CVirtualScript::getSceneManager())
        saveVisibility(CVirtualScript::getSceneManager()->getRootSceneNode());
    if (saveGame(saveFileName(mCurSave)))
        return true;
    // The reason is in the log line before (CAppState::mapSave); the player
    // learns that the game was not saved, over the game or over the main
    // menu when the save was the way there, and the previous save stays.
    Log::print("\nWARNING: 00_interface: the game was not saved into %s; the player is told",
               saveFileName(mCurSave).c_str());
    // The save_failed flag and tip 10000 + kSaveFailedText tell the player, and the function still
    // returns false.
    setConfigI("save_failed", 1);
    showTip(10000 + kSaveFailedText, 0);
    return false;
}

void sc_00_interface::checkCurSave()
{
    TQ_TRACE(" checkCurSave()");
    // -1, meaning no profile, and 0 up to kUserCount - 1 pass unchanged.
    if (mCurSave >= -1 && mCurSave < kUserCount)
        return;
    // An "options.ini" written by hand, or damaged: a number that names no
    // profile would be shown and saved under as if it did.  The lowest
    // profile that exists becomes the current one, none when there is none.
    const int given = mCurSave;
    mCurSave = -1;
    // Stops at the first existing profile. For example, CurSave=-5 with profile 0 missing and
    // profile 1 present gives 1.
    for (int i = 0; i < kUserCount && mCurSave == -1; ++i)
        if (mExists[i])
            mCurSave = i;
    Log::print("\nWARNING: 00_interface: the option CurSave=%d names no player (-1 to %d); %d is taken instead", given,
               kUserCount - 1, mCurSave);
    // The repaired number is written back and the profiles menu is rebuilt, so its Back button
    // reflects the change.
    setOptionI("CurSave", mCurSave);
    loadUsers();
}

int sc_00_interface::load(int id)
{
    TQ_TRACE(" load(int id)");
    // Out-of-range ids, including -1, load nothing and return 0 without calling setMiniGames.
    if (id < 0 || id >= kUserCount)
        return 0;
    const int result = loadGame(saveFileName(id));
    setMiniGames();
    // Only a loadGame result of exactly 1 counts as success.
    return result == 1 ? 1 : 0;
}

void sc_00_interface::refresh()
{
    TQ_TRACE(" refresh()");
    if (!load(mCurSave))
    {
        // Without a profile nothing of an earlier one may be continued or
        // saved under another number.
        mCurSave = -1;
        clearVars();
    }
    // The greeting and the name box take the name of whatever is now loaded.
    mTypedName = getVarS("name");
    setHello();
    // Continue is enabled only when can_continue finds both cur_loc and no_survey set.
    itemSetDisable(MENU_MAIN, mContinueGameText, can_continue() ? 0 : 1);
    refreshOptions();
}

int sc_00_interface::can_continue()
{
    TQ_TRACE(" can_continue()");
    // enter leaves cur_loc at 0, so a fresh profile cannot continue until startNewGame sets it to
    // 1.
    return getVarI("cur_loc") != 0 && getVarI("no_survey") != 0;
}

void sc_00_interface::setHello()
{
    TQ_TRACE(" setHello()");
    const ITEM* item = itemOf(MENU_MAIN, mHelloText);
    if (!item)
        return;
    const BORDER& b = mMenus[MENU_MAIN].borders[item->border];
    overlaySetCaption(b.overlay.c_str(), b.name.c_str(), item->name.c_str(), 66, 0, -1, mTypedName.c_str());
}

void sc_00_interface::setMiniGames()
{
    TQ_TRACE(" setMiniGames()");
}

// ---------------------------------------------------------------------------
// The profiles menu

void sc_00_interface::loadUsers()
{
    TQ_TRACE(" loadUsers()");
    MENU& menu = mMenus[MENU_USERS];
    // The counts are reset to zero, so every call rebuilds the menu from scratch and the stored
    // indices are reassigned below.
    menu.itemCount = 0;
    menu.borderCount = 0;

    menuAddBorder(MENU_USERS, "interfaceOverlayUsers1", "UsersMenuBorder1", 0.1f, 0.3f, 0.0f, -0.87f);
    mUsersText = menuAddStaticText(0, MENU_USERS, "UsersText", 36, 1, 0.0f, 0.09f);
    // One line per slot: an existing profile shows its name and can be clicked, while an empty
    // slot shows string 37, disabled.
    for (int i = 0; i < kUserCount; ++i)
    {
        char line[16];
        std::snprintf(line, sizeof(line), "User%02d", i);
        const float y = 0.15f + 0.05f * i;
        String name;
        if (getUserName(saveFileName(i), name))
        {
            mUserLines[i] = menuAddTextArea(0, MENU_USERS, line, name.c_str(), 0, 0.0f, y);
            mNames[i] = name;
            mExists[i] = 1;
        }
        else
        {
            mUserLines[i] = menuAddTextArea(0, MENU_USERS, line, 37, 1, 0.0f, y);
            mNames[i].clear();
            mExists[i] = 0;
        }
    }
    mSelectLine = menuAddSelectLine(0, MENU_USERS, "SelectLine", "userSelectLine");

    // Border 1 holds the buttons, so the items below pass 1 as their border.
    menuAddBorder(MENU_USERS, "interfaceOverlayUsers", "UsersMenuBorder2", 0.5f, 0.3f, 0.0f, 0.75f);
    mUserSelect = menuAddTextArea(1, MENU_USERS, "UserSelect", 38, 0, 0.0f, 0.1f);
    mUserRename = menuAddTextArea(1, MENU_USERS, "UserRename", 45, 0, 0.0f, 0.15f);
    mUserCreate = menuAddTextArea(1, MENU_USERS, "UserCreate", 39, 0, 0.0f, 0.2f);
    mUserDelete = menuAddTextArea(1, MENU_USERS, "UserDelete", 40, 0, 0.0f, 0.25f);
    // Back is disabled while no existing profile is current, so the player cannot leave this menu
    // without one.
    const bool noProfile = mCurSave < 0 || mCurSave >= kUserCount || !mExists[mCurSave];
    mUserBack = menuAddTextArea(1, MENU_USERS, "UserBack", 41, noProfile ? 1 : 0, 0.0f, 0.35f);

    // The select line stays on the selected profile.
    setUser(mSelected + 1);
}

void sc_00_interface::selectUser(int id)
{
    TQ_TRACE(" selectUser(int id)");
    // Ids are 1-based here: 1 selects slot 0.
    if (id < 1 || id > kUserCount)
        return;
    mSelected = id - 1;
    const ITEM* line = itemOf(MENU_USERS, mUserLines[mSelected]);
    ITEM* select = itemOf(MENU_USERS, mSelectLine);
    if (!line || !select)
        return;
    // Only the target is set, at the line's left edge and the same y; setUser also moves the
    // select line there.
    select->tx = line->x - line->width / 2.0f;
    select->ty = line->y;
}

void sc_00_interface::setUser(int id)
{
    TQ_TRACE(" setUser(int id)");
    if (id < 1 || id > kUserCount)
        return;
    selectUser(id);
    ITEM* select = itemOf(MENU_USERS, mSelectLine);
    if (select)
        itemSetPosition(MENU_USERS, mSelectLine, select->tx, select->ty);
}

void sc_00_interface::user_select_fun(int s)
{
    TQ_TRACE(" user_select_fun(int s)");
    // The profile being left is saved first, so its progress is written before the switch.
    if (mCurSave != -1)
        save();
    // s is 0-based; the choice is stored in the options before refresh loads it.
    mCurSave = s;
    setOptionI("CurSave", mCurSave);
    menuHide(MENU_USERS);
    refresh();
    menuShow(MENU_MAIN);
    // With a profile chosen, Back in the profiles menu is allowed again.
    itemSetDisable(MENU_USERS, mUserBack, 0);
}

void sc_00_interface::deleteUser(int id, int no_refresh)
{
    TQ_TRACE(" deleteUser(int id, int no_refresh)");
    if (id < 0 || id >= kUserCount)
        return;
    // The files go first. mExists still holds the old state until loadUsers below, which is why
    // the loop skips id itself.
    forEachProfileFile(id, deleteUserFile);

    // With no_refresh set, the current profile, the loaded variables and CurSave are left alone;
    // only the menu is rebuilt.
    if (!no_refresh)
    {
        if (id == mCurSave)
        {
            // The lowest-numbered profile that is left becomes the current one.
            mCurSave = -1;
            // The loop walks down from the top and overwrites each time, so the lowest surviving
            // slot wins. selectUser is called for each one and ends on that slot too.
            for (int i = kUserCount - 1; i >= 0; --i)
            {
                if (i == id || !mExists[i])
                    continue;
                mCurSave = i;
                selectUser(i + 1);
            }
        }
        // refresh loads the new current profile, or clears the variables when none is left.
        refresh();
        setOptionI("CurSave", mCurSave);
    }
    loadUsers();
    itemSetDisable(MENU_USERS, mUserBack, mCurSave == -1 ? 1 : 0);
}

void sc_00_interface::setUserAside(int id)
{
    TQ_TRACE(" setUserAside(int id)");
    if (id < 0 || id >= kUserCount)
        return;
    // The player's files are never deleted for damage: moved aside, they
    // free the slot and can still be mended by hand.
    forEachProfileFile(id, [](const std::wstring& fileName) { setUserFileAside(fileName); });
    loadUsers();
    itemSetDisable(MENU_USERS, mUserBack, mCurSave == -1 ? 1 : 0);
}

int sc_00_interface::findCorrupedUsers()
{
    TQ_TRACE(" findCorrupedUsers()");
    // Holds the last damaged slot found, which with several is the highest-numbered; -1 when there
    // is none.
    int refused = -1;
    for (int i = 0; i < kUserCount; ++i)
    {
        const String file = saveFileName(i);
        const int status = findUser(file);
        // Status -1 marks a damaged file, which is set aside at once; every file's status is
        // logged either way.
        if (status == -1)
        {
            Log::print("\n\nERROR: Corrupted save file %s found!", file.c_str());
            refused = i;
            setUserAside(i);
        }
        Log::print("\nChecking save file %s found! Status: %d", file.c_str(), status);
    }
    return refused;
}

// ---------------------------------------------------------------------------
// The name box

void sc_00_interface::setNameMenuCaption(int i)
{
    TQ_TRACE(" setNameMenuCaption(int i)");
    // 1 chooses the second, taller layout; any other value chooses the first.
    const int row = i == 1 ? 1 : 0;
    const int captions[2] = {34, 224};
    const float heights[2] = {0.35f, 0.45f};
    const float fieldY[2] = {0.17f, 0.27f};
    const float buttonY[2] = {0.25f, 0.35f};

    // For example, row 1 gives caption 224, a box 0.45 high, the field at 0.27 and the buttons at
    // 0.35.
    if (ITEM* text = itemOf(MENU_NAME, mNameText))
    {
        text->caption = captions[row];
        itemSetCaption(MENU_NAME, mNameText);
    }
    MENU& menu = mMenus[MENU_NAME];
    if (menu.borderCount > 0)
    {
        BORDER& b = menu.borders[0];
        b.width = 0.5f;
        b.height = heights[row];
        overlaySetSize(b.overlay.c_str(), b.name.c_str(), nullptr, b.width, b.height);
    }
    itemSetPosition(MENU_NAME, mNameName, 0.25f, fieldY[row]);
    itemSetPosition(MENU_NAME, mNameOk, 0.15f, buttonY[row]);
    itemSetPosition(MENU_NAME, mNameCancel, 0.35f, buttonY[row]);
}

int sc_00_interface::matchNames(const String& name2, int u)
{
    TQ_TRACE(" matchNames(const String& name2, int u)");
    for (int i = 0; i < kUserCount; ++i)
        if (i != u && mExists[i] && mNames[i] == name2)
            return 1;
    return 0;
}

void sc_00_interface::checkSpace(const String& s1, String& s2)
{
    TQ_TRACE(" checkSpace(const String& s1, String& s2)");
    s2 = s1;
    // Only one trailing space is dropped: "Ann " becomes "Ann", but "Ann  " becomes "Ann ".
    if (!s2.empty() && s2.back() == ' ')
        s2.pop_back();
}

int sc_00_interface::isEmpty(const String& n)
{
    TQ_TRACE(" isEmpty(const String& n)");
    // True for an empty name and for one made only of spaces.
    return n.find_first_not_of(' ') == String::npos ? 1 : 0;
}

int sc_00_interface::readKey()
{
    TQ_TRACE(" readKey()");
    const CInputState* input = CVirtualScript::getInput();
    if (!input)
        return -1;
    // Returns the lowest-numbered key held, shifts excluded, so with two keys down only the lower
    // one counts.
    for (int key = 2; key <= 254; ++key)
    {
        if (key == kKeyLeftShift || key == kKeyRightShift)
            continue;
        if (input->mKeyDown[key])
            return key;
    }
    return -1;
}

void sc_00_interface::nameProcess()
{
    TQ_TRACE(" nameProcess()");
    const ITEM* field = itemOf(MENU_NAME, mNameName);
    if (!field)
        return;
    const BORDER& b = mMenus[MENU_NAME].borders[field->border];
    const char* o = b.overlay.c_str();
    const char* e = b.name.c_str();
    const char* c = field->name.c_str();

    const int len = overlayGetCaptionLength(o, e, c);
    const int key = readKey();
    const CInputState* input = CVirtualScript::getInput();
    // Shift adds 100 to the text id: key 30 types text 530, or 630 with shift.
    const int shift = input && (input->mKeyDown[kKeyLeftShift] || input->mKeyDown[kKeyRightShift]) ? 1 : 0;

    // A new key is taken at once, a held one after half a second and then
    // ten times a second; no key at all is nothing to take.
    mRepeatTimer -= mSeconds;
    bool accepted = false;
    // Holding a key types it on the first frame, again 0.5 s later, then every 0.1 s. Releasing
    // sets mLastKey to -1, so the next press counts as new.
    if (key != -1 && key != mLastKey)
    {
        accepted = true;
        mRepeatTimer = 0.5f;
    }
    else if (key != -1 && mRepeatTimer <= 0.0f)
    {
        accepted = true;
        mRepeatTimer = 0.1f;
    }

    if (accepted)
    {
        // Return presses Ok only when the name is not blank.
        if (key == kKeyReturn && !isEmpty(mTypedName))
            itemProcessPress(MENU_NAME, mNameOk);
        if (key == kKeyBackspace)
            overlayCaptionBackspace(o, e, c);
        // The limit uses the caption length read at the top of the call.
        if (key <= kLastTypingKey && len < kMaxNameLength)
            overlayAppendTextById(o, e, c, kKeyTextBase + key + 100 * shift);
    }
    // mTypedName is reread from the caption every frame, so it matches what the box shows.
    overlayGetCaption(o, e, c, mTypedName);
    mLastKey = key;
}

void sc_00_interface::enter()
{
    TQ_TRACE(" enter()");
    // A new profile starts with every variable cleared, and cur_loc 0 keeps Continue disabled.
    clearVars();
    setVarI("no_survey", 1);
    setVarI("cur_loc", 0);
    // CurSave is set before save(), so the new profile is written into the chosen slot.
    mCurSave = mCreationSlot;
    setOptionI("CurSave", mCurSave);
    setVarS("name", mTypedName);
    save();
    setHello();
    // Rebuilding the profiles menu lists the new name; once its save file exists, Back is enabled.
    loadUsers();
    itemSetDisable(MENU_MAIN, mContinueGameText, 1);
    menuHide(MENU_NAME);
    menuShow(MENU_MAIN);
    refreshOptions();
}

void sc_00_interface::rename()
{
    TQ_TRACE(" rename()");
    // The file on disk is renamed for any profile; only the current one also needs its in-memory
    // variable changed.
    renameUser(saveFileName(mRenameTarget), mTypedName);
    if (mRenameTarget == mCurSave)
    {
        // The map in memory is saved over the file later: it must carry
        // the new name too.
        setVarS("name", mTypedName);
        setHello();
    }
    loadUsers();
    menuHide(MENU_NAME);
    menuShow(MENU_USERS);
}

// ---------------------------------------------------------------------------
// Start-up screens and a new game

void sc_00_interface::startFromNameMenu()
{
    TQ_TRACE(" startFromNameMenu()");
    // Profile 0, unless it holds a saved game: that is never written over.
    int slot = -1;
    // The first slot without a profile is used; when every slot is taken, the profiles menu opens
    // on the first line instead.
    for (int i = 0; i < kUserCount && slot == -1; ++i)
        if (!mExists[i])
            slot = i;
    if (slot == -1)
    {
        setUser(1);
        menuShow(MENU_USERS);
        return;
    }
    mCreationSlot = slot;
    // mCurSave already points at the new slot; enter writes it to the options once a name is
    // accepted.
    mCurSave = slot;
    setNameMenuCaption(0);
    menuShow(MENU_NAME);
}

void sc_00_interface::startFromNameCorruptedMenu()
{
    TQ_TRACE(" startFromNameCorruptedMenu()");
    // Reuses the current slot for the new profile, under the second name-box layout.
    mCreationSlot = mCurSave;
    setNameMenuCaption(1);
    menuShow(MENU_NAME);
}

void sc_00_interface::startNewGame(int help_num)
{
    TQ_TRACE(" startNewGame(int help_num)");
    // Everything is cleared, then the new game's start values are set; cur_loc 1 together with
    // no_survey 1 satisfies can_continue.
    clearVars();
    setVarI("no_survey", 1);
    setVarS("name", mTypedName);
    setVarI("cur_loc", 1);
    setVarI("flashback", 1);
    setVarI("help_alpha", 1000);
    setVarI("help_num", help_num);
    setConfigI("load_from_save", 0);
    setConfigI("game_state", 100);
    // With cur_loc just set to 1, the loader is sent kLocation + 1.
    sendNotifyByName("00_loader", LoaderCode::kLocation + getVarI("cur_loc"), getOwner());
}

// ---------------------------------------------------------------------------
// Clicks

void sc_00_interface::userPress(int mid, int id)
{
    TQ_TRACE(" userPress(int mid, int id)");
    if (mid == MENU_USERS)
    {
        // Clicks are ignored while the dialog box is in any state but 0.
        if (mMenus[MENU_DIALOG].state != 0)
            return;
        for (int i = 0; i < kUserCount; ++i)
        {
            // Clicking an existing profile's line only moves the selection; clicks on empty lines
            // fall through and match no button.
            if (id == mUserLines[i] && mExists[i])
            {
                selectUser(i + 1);
                return;
            }
        }
        // Select, delete and rename need a selected slot that holds a profile; create needs a free
        // slot.
        const bool selectedExists = mSelected >= 0 && mSelected < kUserCount && mExists[mSelected];
        if (id == mUserSelect && selectedExists)
            user_select_fun(mSelected);
        else if (id == mUserDelete && selectedExists)
            startDialog(0);
        else if (id == mUserRename && selectedExists)
        {
            itemSetDisable(MENU_NAME, mNameCancel, 0);
            mRenameTarget = mSelected;
            // mCreationSlot -1 marks the name box as renaming, which the Ok branch below uses to
            // choose rename over enter.
            mCreationSlot = -1;
            mTypedName = mNames[mSelected];
            if (const ITEM* field = itemOf(MENU_NAME, mNameName))
            {
                const BORDER& b = mMenus[MENU_NAME].borders[field->border];
                overlaySetCaptionText(b.overlay.c_str(), b.name.c_str(), field->name.c_str(), mTypedName.c_str());
            }
            menuHide(MENU_USERS);
            setNameMenuCaption(0);
            menuShow(MENU_NAME);
        }
        else if (id == mUserCreate)
        {
            int slot = -1;
            for (int i = 0; i < kUserCount && slot == -1; ++i)
                if (!mExists[i])
                    slot = i;
            // With every slot taken, Create does nothing.
            if (slot == -1)
                return;
            if (const ITEM* field = itemOf(MENU_NAME, mNameName))
            {
                const BORDER& b = mMenus[MENU_NAME].borders[field->border];
                overlaySetCaptionText(b.overlay.c_str(), b.name.c_str(), field->name.c_str(), "");
            }
            mTypedName.clear();
            mCreationSlot = slot;
            itemSetDisable(MENU_NAME, mNameCancel, 0);
            menuHide(MENU_USERS);
            setNameMenuCaption(0);
            menuShow(MENU_NAME);
        }
        else if (id == mUserBack)
        {
            menuHide(MENU_USERS);
            menuShow(MENU_MAIN);
        }
        return;
    }

    // The name box.
    String tmp;
    // tmp is the typed name with one trailing space dropped; it is what gets compared and stored.
    checkSpace(mTypedName, tmp);
    if (id == mNameOk)
    {
        if (isEmpty(mTypedName))
            return;
        // A name already used by another profile leaves the box open and does nothing.
        if (mCreationSlot != -1 && !matchNames(tmp, mCreationSlot))
        {
            mTypedName = tmp;
            enter();
        }
        else if (mCreationSlot == -1 && !matchNames(tmp, mRenameTarget))
        {
            mTypedName = tmp;
            rename();
        }
    }
    else if (id == mNameCancel)
    {
        // Cancel returns to the profiles menu with nothing changed.
        menuHide(MENU_NAME);
        menuShow(MENU_USERS);
    }
}
