// Render set-up: the settings dialog, the render system and its window,
// resource locations, the scene manager, the viewport and font scrolling.
#include "Application.h"
#include "IdlePasses.h"
#include "Input.h"

#include "Log.h"
#include "ResourceNames.h"
#include "platform/FramePacer.h"
#include "platform/Platform.h"

#include <OgreArchive.h>
#include <OgreConfigFile.h>
#include <OgreDataStream.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreStringConverter.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>
#include <Overlay/OgreFontManager.h>

#include <cstdio>
#include <set>
#include <cstdlib>

namespace
{
// The game never draws faster than the display refreshes: with vertical
// sync where the driver does not wait for the display (Xvfb, software
// renderers), and without it, where nothing waits.  The rest of each frame
// is slept out once it is shown.
struct PacingListener : public Ogre::FrameListener
{
    // Runs after each frame has been shown, so the pacer sleeps out only what is left of the
    // frame's time; returning true keeps the render loop going.
    bool frameEnded(const Ogre::FrameEvent&) override
    {
        pacer.frameDone();
        return true;
    }
    // Its rate comes from setFrameRateCap, or from displayRate once the window exists.
    Platform::CFramePacer pacer;
};
// One listener for the whole run; runSettingsDialog registers it with the root right after the
// window is made.
PacingListener gPacing;

// The display's refresh rate as the render system states it ("60 Hz" or
// "60"); 60 when it states none.
double displayRate(Ogre::RenderSystem* rs)
{
    // The options map is the render system's own; "Display Frequency" may be missing, for example
    // where the render system has no such setting.
    const Ogre::ConfigOptionMap& options = rs->getConfigOptions();
    const auto it = options.find("Display Frequency");
    // atoi reads only the leading digits: "60 Hz" gives 60 and "75" gives 75, while an empty or
    // non-numeric value gives 0.
    const int hz = it != options.end() ? std::atoi(it->second.currentValue.c_str()) : 0;
    // A rate of 0 or less falls back to 60, so the pacer never gets a rate of zero from here.
    return hz > 0 ? hz : 60.0;
}

} // namespace

// A cap set before runSettingsDialog has made the window is replaced there by the display's rate;
// a cap set later stays until the next call.
void CApplication::setFrameRateCap(double framesPerSecond)
{
    gPacing.pacer.setRate(framesPerSecond);
}

namespace
{
const Ogre::ConfigOptionMap& optionsOf(Ogre::RenderSystem* rs)
{
    return rs->getConfigOptions();
}

// True when the render system has an option of this name, whatever its values.
bool offers(Ogre::RenderSystem* rs, const std::string& option)
{
    return optionsOf(rs).count(option) != 0;
}

// Exact, case-sensitive match on the render system's name; nullptr when none matches, and callers
// then fall back or give up.
Ogre::RenderSystem* renderSystemByName(Ogre::Root* root, const std::string& name)
{
    for (Ogre::RenderSystem* rs : root->getAvailableRenderers())
        if (rs->getName() == name)
            return rs;
    return nullptr;
}

// Fills one list of the dialog from a render-system option, with the
// current value (from the options map when it names a possible value)
// selected.  Video modes of 16 bits are left out.
void fillChoice(Platform::SettingsDialogModel::Choice& choice, Ogre::RenderSystem* rs,
                const std::string& option, const CAppState& state, const std::string& stateKey)
{
    // Cleared first, so switching render systems in the dialog leaves no values or selection from
    // the previous one.
    choice.values.clear();
    choice.selected = -1;
    auto it = optionsOf(rs).find(option);
    // When the render system lacks the option, the list stays empty with nothing selected;
    // selectedText then yields "" and setIfOffered ignores it.
    if (it == optionsOf(rs).end())
        return;
    std::string current = it->second.currentValue;
    // A value saved in the game's options wins over the render system's current one.
    auto st = state.mOptions.find(stateKey);
    if (st != state.mOptions.end())
        current = st->second.value;
    for (const std::string& value : it->second.possibleValues)
    {
        // Such modes are never shown, so a saved 16-bit mode can be chosen only through the size
        // match below.
        if (option == "Video Mode" && value.find("16-bit") != std::string::npos)
            continue;
        if (value == current)
            choice.selected = static_cast<int>(choice.values.size());
        choice.values.push_back(value);
    }
    // A saved "1024 x 768 @ 32-bit colour" still selects an offered "1024 x  768", because
    // videoModeIndex also matches by width and height.
    if (choice.selected < 0 && option == "Video Mode")
        choice.selected = CApplication::videoModeIndex(choice.values, current);
    // Nothing matched: the first value is selected rather than none.
    if (choice.selected < 0 && !choice.values.empty())
        choice.selected = 0;
}

// The anti-aliasing option: OGRE's GL render system calls it "FSAA".
std::string antiAliasingOption(Ogre::RenderSystem* rs)
{
    // "FSAA" is returned without checking that it is offered; when neither name exists,
    // setIfOffered refuses the value.
    if (offers(rs, "Anti aliasing"))
        return "Anti aliasing";
    return "FSAA";
}

// Handed to the dialog as an untyped pointer; it points at runSettingsDialog's locals, so it is
// valid only while that call runs.
struct DialogContext
{
    Ogre::Root* root;
    CAppState* state;
};

void refillDialog(Platform::SettingsDialogModel& model, void* context)
{
    DialogContext* ctx = static_cast<DialogContext*>(context);
    // An index outside the list (nothing chosen yet) leaves every list as it was.
    if (model.selectedRenderSystem < 0 ||
        model.selectedRenderSystem >= static_cast<int>(model.renderSystems.size()))
        return;
    Ogre::RenderSystem* rs = renderSystemByName(ctx->root, model.renderSystems[model.selectedRenderSystem]);
    if (!rs)
        return;
    // For a Direct3D7 render system the anti-aliasing list, the floating-point list and the
    // PerfHUD switch are disabled, though they are still filled.
    const bool old = rs->getName().find("Direct3D7") != std::string::npos;
    model.antiAliasing.enabled = !old;
    model.floatingPointMode.enabled = !old;
    model.perfHudEnabled = !old;
    fillChoice(model.videoMode, rs, "Video Mode", *ctx->state, "Video Mode");
    // The saved value always sits under "Anti aliasing", whichever name the render system gives
    // the option.
    fillChoice(model.antiAliasing, rs, antiAliasingOption(rs), *ctx->state, "Anti aliasing");
    fillChoice(model.floatingPointMode, rs, "Floating-point mode", *ctx->state, "Floating-point mode");
    fillChoice(model.renderingDevice, rs, "Rendering Device", *ctx->state, "Rendering Device");
}

std::string selectedText(const Platform::SettingsDialogModel::Choice& choice)
{
    // An empty string when nothing is selected, which later stores an empty option that
    // setIfOffered skips.
    if (choice.selected < 0 || choice.selected >= static_cast<int>(choice.values.size()))
        return std::string();
    return choice.values[choice.selected];
}

std::string option(const CAppState& state, const std::string& key)
{
    auto it = state.mOptions.find(key);
    // An empty string for a missing key, so tests such as == "Yes" are simply false.
    return it != state.mOptions.end() ? it->second.value : std::string();
}

// Sets a render-system option only when the render system offers it.
bool setIfOffered(Ogre::RenderSystem* rs, const std::string& name, const std::string& value)
{
    // An empty value is never set, so a missing saved option leaves the render system's default in
    // place.
    if (!offers(rs, name) || value.empty())
        return false;
    const Ogre::ConfigOption& opt = optionsOf(rs).at(name);
    // An option without a list of possible values takes any value; one with a list takes only a
    // value from it.
    if (!opt.possibleValues.empty())
    {
        bool possible = false;
        for (const std::string& v : opt.possibleValues)
            possible = possible || v == value;
        if (!possible)
            return false;
    }
    rs->setConfigOption(name, value);
    return true;
}
// Video modes are stored as "1024 x 768 @ 32-bit colour"; a render system
// may spell its modes otherwise ("1024 x  768"): match by width and height,
// and in a window take the size even when the render system does not list it.
void setVideoMode(Ogre::RenderSystem* rs, const std::string& mode, bool windowed)
{
    int width = 0, height = 0;
    // A mode without "width x height" at its start sets nothing, and the render system keeps its
    // current mode.
    if (!offers(rs, "Video Mode") || std::sscanf(mode.c_str(), "%d x %d", &width, &height) != 2)
        return;
    const Ogre::StringVector& modes = optionsOf(rs).at("Video Mode").possibleValues;
    // Exact text first, then the first offered mode of the same width and height.
    const int offered = CApplication::videoModeIndex(modes, mode);
    if (offered >= 0)
    {
        rs->setConfigOption("Video Mode", modes[offered]);
        return;
    }
    // In a window any size works, so an unlisted size is set in the form "1280 x 1024".
    if (windowed)
        rs->setConfigOption("Video Mode", Ogre::StringConverter::toString(width) + " x " +
                                              Ogre::StringConverter::toString(height));
    else
        Log::print("\nWARNING: Video mode [%s] not offered, keeping [%s]", mode.c_str(),
                   optionsOf(rs).at("Video Mode").currentValue.c_str());
}
} // namespace

// Loads the options, optionally shows the dialog, picks and configures the render system, makes
// the window, starts frame pacing and checks video memory; false means the game should not start.
bool CApplication::runSettingsDialog()
{
    CAppState& state = mAppState;
    // Defaults first, then the saved file over them, so a key missing from the file keeps its
    // default.
    state.setDefaultOptions();
    state.loadOptions();

    const Ogre::RenderSystemList& renderers = mRoot->getAvailableRenderers();

    // Without this flag no dialog is shown and the saved settings are used as they stand.
    if (mSetupFlag)
    {
        Log::print("DIALOG");
        if (renderers.empty())
        {
            Platform::messageBox("ERROR: Render systems not found!", "Fatal error", Platform::MB_ICON_ERROR);
            // Nothing can be drawn without a render system, so the program ends at once.
            std::exit(0);
        }
        Platform::SettingsDialogModel model;
        for (Ogre::RenderSystem* rs : renderers)
        {
            // The saved render system is preselected when this machine has it.
            if (rs->getName() == option(state, "RenderSubsystem"))
                model.selectedRenderSystem = static_cast<int>(model.renderSystems.size());
            model.renderSystems.push_back(rs->getName());
        }
        model.fullScreen = option(state, "Full Screen") == "Yes";
        model.vsync = option(state, "VSync") == "Yes";
        model.perfHud = option(state, "Allow NVPerfHUD") == "Yes";
        model.noPostEffects = mNoPostEffects;
        if (Platform::fileExists("splash.bmp"))
            model.splashBitmap = "splash.bmp";
        DialogContext ctx{mRoot, &state};
        // Fills the lists for the preselected render system before the dialog first shows.
        refillDialog(model, &ctx);

        // The result is 0 when the player cancels, positive when the choices are accepted, and
        // negative when no dialog could be shown.
        const int result = Platform::runSettingsDialog(model, refillDialog, &ctx);
        if (!model.splashError.empty())
            Log::print("\nWARNING: Can't show the splash picture [%s]: %s", model.splashBitmap.c_str(),
                       model.splashError.c_str());
        if (result == 0)
            return false;
        if (result > 0)
        {
            // Every stored value is marked persistent, so saveOptions writes it out.
            auto store = [&](const char* key, const std::string& value) {
                OptionValue& v = state.mOptions[key];
                v.value = value;
                v.persistent = 1;
            };
            store("RenderSubsystem", model.renderSystems[model.selectedRenderSystem]);
            store("Video Mode", selectedText(model.videoMode));
            store("Anti aliasing", selectedText(model.antiAliasing));
            store("Floating-point mode", selectedText(model.floatingPointMode));
            store("Rendering Device", selectedText(model.renderingDevice));
            store("Full Screen", model.fullScreen ? "Yes" : "No");
            store("VSync", model.vsync ? "Yes" : "No");
            store("Allow NVPerfHUD", model.perfHud ? "Yes" : "No");
            // Kept only as a member for this run, not among the stored options.
            mNoPostEffects = model.noPostEffects;
            state.saveOptions();
        }
        else
            Log::print("\nWARNING: No display for the settings dialog, using the saved settings");
    }

    // The saved render system may be one this machine lacks (the default names
    // one that never exists here): fall back to the first one and store it.
    Ogre::RenderSystem* rs = renderSystemByName(mRoot, option(state, "RenderSubsystem"));
    // Reached both after the dialog and without it, so a saved name this machine lacks is replaced
    // either way.
    if (!rs)
    {
        if (renderers.empty())
        {
            Platform::messageBox("ERROR: Render systems not found!", "Fatal error", Platform::MB_ICON_ERROR);
            std::exit(0);
        }
        rs = renderers.front();
        Log::print("\nWARNING: Render system [%s] not available, using [%s]",
                   option(state, "RenderSubsystem").c_str(), rs->getName().c_str());
        OptionValue& v = state.mOptions["RenderSubsystem"];
        v.value = rs->getName();
        v.persistent = 1;
        // Only this key is saved here; the rest are saved further down.
        state.saveOption("RenderSubsystem");
    }
    mRoot->setRenderSystem(rs);

    // Windowed mode needs a 32-bit desktop.
    if (option(state, "Full Screen") == "No")
    {
        const Platform::DisplayMode desktop = Platform::desktopDisplayMode();
        // Only a desktop of exactly 32 bits per pixel allows a window; 16 or 24 bits bring up the
        // question.
        if (desktop.bitsPerPixel != 32)
        {
            const int answer = Platform::messageBox(
                "Unable to run game in windowed mode. Switch desktop color resolution to 32 bit.\n\n"
                "Press 'OK' to play game in fullscreen mode or press 'Cancel' to quit the game.",
                "Color resolution warning", Platform::MB_OK_CANCEL | Platform::MB_ICON_WARNING);
            if (answer == Platform::ID_CANCEL)
                return false;
            // Only the value changes, not its persistent flag, so whether "Yes" reaches the file
            // depends on the flag it already had.
            state.mOptions["Full Screen"].value = "Yes";
        }
    }

    std::string videoMode;
    // A window's size comes from the desktop, not from the saved video mode.
    if (option(state, "Full Screen") == "No")
    {
        int width = 0, height = 0, bits = 0;
        getVideoModes(width, height, bits);
        // For example a 1280x768 desktop has a height of 768, which gives "800 x 600 @ 32-bit
        // colour".
        videoMode = checkVideoMode(height);
    }
    else
        videoMode = option(state, "Video Mode");
    // Full screen is set before the mode, and setVideoMode is told whether it is placing a window.
    setIfOffered(rs, "Full Screen", option(state, "Full Screen"));
    setVideoMode(rs, videoMode, option(state, "Full Screen") == "No");

    // Anti-aliasing: the dialog stores "Anti aliasing"; "aa_level" wins when set.
    std::string aa = state.hasOption("aa_level") ? option(state, "aa_level") : option(state, "Anti aliasing");
    // The dialog's "None" becomes "0" before it is offered to the render system.
    if (aa == "None")
        aa = "0";
    setIfOffered(rs, antiAliasingOption(rs), aa);
    setIfOffered(rs, "VSync", option(state, "VSync"));
    setIfOffered(rs, "Allow NVPerfHUD", option(state, "Allow NVPerfHUD"));
    setIfOffered(rs, "Floating-point mode", option(state, "Floating-point mode"));
    setIfOffered(rs, "Rendering Device", option(state, "Rendering Device"));
    // Saves the options as they now stand, including any switch to full screen above.
    state.saveOptions();

    // The window title falls back to the game's title and is stored in memory only, as its
    // persistent flag is not set.
    if (!state.hasOption("app_name"))
        state.mOptions["app_name"].value = kGameTitle;
    // The root creates the window itself from the render system's options set above.
    mWindow = mRoot->initialise(true, option(state, "app_name"));
    // Paces to the display's rate, replacing any cap set before this point.
    gPacing.pacer.setRate(displayRate(rs));
    mRoot->addFrameListener(&gPacing);
    unsigned long handle = 0;
    // The native window handle, which lets the platform layer fix the window's size.
    mWindow->getCustomAttribute("WINDOW", &handle);
    Platform::setFixedSizeWindow(handle, static_cast<int>(mWindow->getWidth()),
                                 static_cast<int>(mWindow->getHeight()));

    if (!mLowVideoMemory)
    {
        // 0 means the render system does not state its memory, and then no check is made.
        const int v = getVideoMemoryMb();
        // For example 16 MB stops the game, 32 MB asks, and 64 MB passes without a question.
        if (v > 0 && v <= 20)
        {
            Platform::messageBox("Too low video memory detected.", "Low video memory error",
                                 Platform::MB_ICON_WARNING | Platform::MB_TOPMOST);
            return false;
        }
        if (v > 20 && v < 40)
        {
            const int answer = Platform::messageBox(
                "Low video memory detected. Press 'OK' to play the game with lower quality graphics or "
                "press 'Cancel' to quit the game.",
                "Low video memory warning",
                Platform::MB_OK_CANCEL | Platform::MB_ICON_WARNING | Platform::MB_TOPMOST);
            if (answer == Platform::ID_CANCEL)
                return false;
            // The player accepted lower quality, so the low settings below apply for this run.
            mLowVideoMemory = true;
        }
    }

    // Low memory: a texture option of "2" when offered, one mipmap level, the "low" material
    // scheme, and 800x600 in full screen.
    if (mLowVideoMemory)
    {
        setIfOffered(rs, "Scale non-alpha textures", "2");
        Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(1);
        Ogre::MaterialManager::getSingleton().setActiveScheme("low");
        if (option(state, "Full Screen") == "Yes")
            mWindow->setFullscreen(true, 800, 600);
    }
    else
    {
        // A saved "mip_num" sets the mipmap count; without it the texture manager keeps its own
        // default.
        if (state.hasOption("mip_num"))
            Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(
                Ogre::StringConverter::parseInt(option(state, "mip_num")));
        Ogre::MaterialManager::getSingleton().setActiveScheme("Default");
    }
    return true;
}

// 0 when there is no root, no render system, no "Video Memory" option, or a value that does not
// parse as a number.
int CApplication::getVideoMemoryMb() const
{
    Ogre::RenderSystem* rs = mRoot ? mRoot->getRenderSystem() : nullptr;
    if (!rs || !offers(rs, "Video Memory"))
        return 0;
    return Ogre::StringConverter::parseInt(optionsOf(rs).at("Video Memory").currentValue);
}

void CApplication::getVideoModes(int& width, int& height, int& bits) const
{
    const Platform::DisplayMode mode = Platform::desktopDisplayMode();
    width = mode.width;
    height = mode.height;
    bits = mode.bitsPerPixel;
}

// Picks a 4:3 mode below the desktop's height: 600 gives 640x480, 768 gives 800x600, and 1080
// gives 1024x768.
std::string CApplication::checkVideoMode(int desktopHeight)
{
    if (desktopHeight <= 600)
        return "640 x 480 @ 32-bit colour";
    if (desktopHeight <= 800)
        return "800 x 600 @ 32-bit colour";
    return "1024 x 768 @ 32-bit colour";
}

// -1 when the mode does not start with "width x height" or no offered mode matches either way.
int CApplication::videoModeIndex(const std::vector<std::string>& modes, const std::string& mode)
{
    for (size_t i = 0; i < modes.size(); ++i)
        if (modes[i] == mode)
            return static_cast<int>(i);
    int width = 0, height = 0;
    if (std::sscanf(mode.c_str(), "%d x %d", &width, &height) != 2)
        return -1;
    for (size_t i = 0; i < modes.size(); ++i)
    {
        int w = 0, h = 0;
        // Spacing is not compared, because whitespace in the sscanf pattern matches any amount of
        // it.
        if (std::sscanf(modes[i].c_str(), "%d x %d", &w, &h) == 2 && w == width && h == height)
            return static_cast<int>(i);
    }
    return -1;
}

void CApplication::addResourceLocations()
{
    // The user folder is added after resources.cfg, to the default group and without its
    // subfolders.
    addResourceLocationsOf("resources.cfg");
    const std::string folder = mAppState.getUserFolderA();
    // The folder is created first, as a location that does not exist cannot be added.
    Platform::createFolders(folder);
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", Ogre::RGN_DEFAULT, false);
}

void CApplication::addResourceLocationsOf(const std::string& file)
{
    Ogre::ConfigFile cfg;
    // Keys and values may be split by a tab, a colon or an equals sign, with whitespace trimmed.
    cfg.load(file, "\t:=", true);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const auto& section : cfg.getSettingsBySection())
        for (const auto& entry : section.second)
        {
            // One bad line (an unknown type, a pack that is not there) costs
            // its own resources, not the start of the game.  OGRE's
            // "EmbeddedZip" reads archives built into the program and reads
            // through a null pointer for a name that was never built in; the
            // game has none.
            if (entry.first == "EmbeddedZip")
            {
                Log::print("\nERROR: resources.cfg: can't add [%s] of type [%s] to group [%s]: the game holds no "
                           "built-in archives",
                           entry.second.c_str(), entry.first.c_str(), section.first.c_str());
                continue;
            }
            try
            {
                groups.addResourceLocation(Platform::normalisePath(entry.second), entry.first, section.first);
                // Remembered so that initResources repairs textures only when a "Data" archive was
                // added.
                if (entry.first == "Data")
                    mDataArchive = true;
            }
            catch (const Ogre::Exception& e)
            {
                Log::print("\nERROR: resources.cfg: can't add [%s] of type [%s] to group [%s]: %s",
                           entry.second.c_str(), entry.first.c_str(), section.first.c_str(),
                           e.getDescription().c_str());
            }
        }
}

namespace
{
// Returns the whole font definition, or an empty string when it is missing or cannot be read.
std::string fontDefText(Ogre::ResourceGroupManager& groups)
{
    try
    {
        Ogre::DataStreamPtr stream = groups.openResource("font.fontdef", "General");
        return stream ? stream->getAsString() : std::string();
    }
    catch (const Ogre::Exception&)
    {
        return std::string();
    }
}
} // namespace

// Used when font.fontdef is missing or does not define 00_font_01 whole; either way the game gets
// a font in memory so it can go on.
void CApplication::checkFontDef()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    const bool missing = !groups.resourceExists("General", "font.fontdef");
    if (missing)
    {
        // Written after the first scene from the code points of its texts,
        // for the next start.
        mStrings.mCollectCodePoints = true;
        Log::print("\nWARNING: The font definition font.fontdef is missing; it is written from the texts of "
                   "the first scene");
    }
    else if (!StringTable::isCompleteFontDef(fontDefText(groups)))
        Log::print("\nERROR: The font definition font.fontdef is damaged: it does not define the font 00_font_01 "
                   "whole");
    else
        return;
    // Every overlay script that names the font would stop the game with an
    // exception: until the definition is there, this run has the font from
    // the same TrueType file with the common letters.
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().create("00_font_01", "General");
    font->setType(Ogre::FT_TRUETYPE);
    font->setSource("georgia.ttf");
    font->setTrueTypeSize(16);
    font->setTrueTypeResolution(96);
    // Printable ASCII plus the Latin-1 supplement and Latin Extended-A, code points 160 to 383.
    font->addCodePointRange(Ogre::Font::CodePointRange(32, 126));
    font->addCodePointRange(Ogre::Font::CodePointRange(160, 383));
}

void CApplication::createSceneManager()
{
    mSceneMgr = mRoot->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, kGameTitle);
    // Runs once, right after the scene manager is made.
    IdlePasses::skipIn(mSceneMgr);
}

namespace
{
// With "-notex": material scripts that name textures missing from the data
// get the same name with "png", then "jpg", then "BaseWhite".
class TextureRepairListener : public Ogre::ResourceGroupListener
{
public:
    // Repairs once, at the start of a material script parsed after another material script has
    // ended, so materials parsed after that point are never repaired.
    void scriptParseStarted(const Ogre::String& name, bool& skipThisScript) override
    {
        (void)skipThisScript;
        if (name.find(".material") == Ogre::String::npos || !mNotYetRepaired || !mMaterialParsed)
            return;
        mNotYetRepaired = false;
        repairAll();
    }
    // Only marks that a material script has been parsed; the repair waits for the next one to
    // start.
    void scriptParseEnded(const Ogre::String& name, bool) override
    {
        if (name.find(".material") != Ogre::String::npos)
            mMaterialParsed = true;
    }
    void resourceGroupScriptingStarted(const Ogre::String&, size_t) override {}
    void resourceGroupScriptingEnded(const Ogre::String&) override {}
    void resourceGroupLoadStarted(const Ogre::String&, size_t) override {}
    void resourceLoadStarted(const Ogre::ResourcePtr&) override {}
    void resourceLoadEnded() override {}
    void worldGeometryStageStarted(const Ogre::String&) override {}
    void worldGeometryStageEnded() override {}
    void resourceGroupLoadEnded(const Ogre::String&) override {}

private:
    // For example, with "wall.dds" missing and "wall.png" present it gives "wall.png"; with
    // neither "wall.png" nor "wall.jpg" it gives "BaseWhite".
    static std::string repaired(const std::string& name)
    {
        if (CResourceNames::exists("General", name))
            return name;
        const size_t dot = name.rfind('.');
        const std::string stem = name.substr(0, dot);
        if (CResourceNames::exists("General", stem + ".png"))
            return stem + ".png";
        if (CResourceNames::exists("General", stem + ".jpg"))
            return stem + ".jpg";
        return "BaseWhite";
    }

    static void repairAll()
    {
        auto it = Ogre::MaterialManager::getSingleton().getResourceIterator();
        while (it.hasMoreElements())
        {
            Ogre::MaterialPtr material = Ogre::static_pointer_cast<Ogre::Material>(it.getNext());
            const std::string& name = material->getName();
            // Materials whose names hold either part are left as they are.
            if (name.find("01_jeep/jeep") != std::string::npos ||
                name.find("00_mask_metal") != std::string::npos)
                continue;
            for (Ogre::Technique* technique : material->getTechniques())
                for (Ogre::Pass* pass : technique->getPasses())
                    for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                    {
                        const size_t frames = unit->getNumFrames();
                        for (size_t f = 0; f < frames; ++f)
                        {
                            const std::string texture = unit->getFrameTextureName(f);
                            // A name without an extension is left alone.
                            if (texture.find('.') == std::string::npos)
                                continue;
                            const std::string fixed = repaired(texture);
                            if (fixed == texture)
                                continue;
                            // A single texture is set again as 2D; an animated unit has only the
                            // bad frame replaced.
                            if (frames == 1)
                                unit->setTextureName(fixed, Ogre::TEX_TYPE_2D);
                            else
                                unit->setFrameTextureName(fixed, static_cast<unsigned>(f));
                        }
                    }
        }
    }

    // Cleared once the repair has run, so it never runs twice.
    bool mNotYetRepaired = true;
    // Set when the first material script ends.
    bool mMaterialParsed = false;
};
} // namespace

// The listener has to be in place before initialiseAllResourceGroups, because that call parses the
// material scripts it watches.
void CApplication::initResources()
{
    if (mNoTextures && mDataArchive)
    {
        // Static, because the resource group manager keeps the pointer after this function
        // returns.
        static TextureRepairListener listener; // for the rest of the run
        Ogre::ResourceGroupManager::getSingleton().addResourceGroupListener(&listener);
    }
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
}

void CApplication::setupFonts()
{
    // Materials may draw a font's glyphs by naming its texture (the title's
    // texts name "00_font_01Texture").  The font makes that texture when it
    // loads, but the material scripts, read first, have already declared a
    // texture of that name, which has no file and would keep the font from
    // loading.  So every font loads now: the declared texture gives way to
    // the font's, and the materials that name it are pointed at it again.
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    std::set<std::string> fontTextures;
    auto fonts = Ogre::FontManager::getSingleton().getResourceIterator();
    while (fonts.hasMoreElements())
    {
        Ogre::ResourcePtr font = fonts.getNext();
        // The texture is looked for under the font's own name followed by "Texture", in the font's
        // own group.
        const std::string texture = font->getName() + "Texture";
        if (textures.resourceExists(texture, font->getGroup()))
        {
            textures.remove(texture, font->getGroup());
            fontTextures.insert(texture);
        }
        // Loading makes the font's own texture under the freed name.
        font->load();
    }
    auto all = Ogre::MaterialManager::getSingleton().getResourceIterator();
    // Without a removed texture there is nothing to point again, and the loop over the materials
    // is skipped.
    while (!fontTextures.empty() && all.hasMoreElements())
    {
        Ogre::MaterialPtr material = Ogre::static_pointer_cast<Ogre::Material>(all.getNext());
        for (Ogre::Technique* technique : material->getTechniques())
            for (Ogre::Pass* pass : technique->getPasses())
                for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                    if (fontTextures.count(unit->getTextureName()) != 0)
                        unit->setTextureName(unit->getTextureName());
    }

    // Scrolling needs both options; with only one of them no material is touched.
    if (!mAppState.hasOption("font_scroll_x") || !mAppState.hasOption("font_scroll_y"))
        return;
    const float x = Ogre::StringConverter::parseReal(option(mAppState, "font_scroll_x"));
    const float y = Ogre::StringConverter::parseReal(option(mAppState, "font_scroll_y"));
    auto it = Ogre::MaterialManager::getSingleton().getResourceIterator();
    while (it.hasMoreElements())
    {
        Ogre::MaterialPtr material = Ogre::static_pointer_cast<Ogre::Material>(it.getNext());
        // Materials without a first technique, pass or unit are not fonts.
        if (material->getNumTechniques() == 0)
            continue;
        Ogre::Technique* technique = material->getTechnique(0);
        if (technique->getNumPasses() == 0)
            continue;
        Ogre::Pass* pass = technique->getPass(0);
        if (pass->getNumTextureUnitStates() == 0)
            continue;
        Ogre::TextureUnitState* unit = pass->getTextureUnitState(0);
        // Only the first unit of the first pass of the first technique is checked, and only this
        // font texture scrolls.
        if (unit->getTextureName() == "00_font_01Texture")
            unit->setTextureScroll(x, y);
    }
}

void CApplication::createViewport()
{
    if (!mCamera || !mWindow)
        return;
    // The main viewport takes z-order 0 and the whole window at first; fitViewport then narrows
    // it.
    mViewport = mWindow->addViewport(mCamera, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    mViewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
    // The camera is always 4:3, matching the viewport that fitViewport makes.
    mCamera->setAspectRatio(1.3333334f);
    // Clearing the remembered size makes fitViewport lay the viewport out even when the window
    // size has not changed.
    mFittedWidth = mFittedHeight = 0;
    fitViewport();
}

void CApplication::fourByThreeArea(int windowWidth, int windowHeight, int& left, int& top, int& width, int& height)
{
    // Within a pixel of 4:3 the whole window is used.
    width = windowWidth;
    height = windowHeight;
    // A window more than a pixel too wide: 1920x1080 gives a width of (4320 + 1) / 3 = 1440 and a
    // left of 240.
    if (windowWidth * 3 > windowHeight * 4 + 3)
        width = (windowHeight * 4 + 1) / 3;
    else if (windowHeight * 4 > windowWidth * 3 + 4)
        height = (windowWidth * 3 + 2) / 4;
    // The leftover space is split equally, so the picture is centred with bars on both sides.
    left = (windowWidth - width) / 2;
    top = (windowHeight - height) / 2;
}

void CApplication::fitViewport()
{
    if (!mWindow || !mViewport)
        return;
    const int windowWidth = static_cast<int>(mWindow->getWidth());
    const int windowHeight = static_cast<int>(mWindow->getHeight());
    if (windowWidth <= 0 || windowHeight <= 0)
        return;
    // Nothing to do until the window size changes, so the function can be called every frame.
    if (windowWidth == mFittedWidth && windowHeight == mFittedHeight)
        return;
    mFittedWidth = windowWidth;
    mFittedHeight = windowHeight;
    int left = 0, top = 0, width = 0, height = 0;
    fourByThreeArea(windowWidth, windowHeight, left, top, width, height);
    const bool whole = width == windowWidth && height == windowHeight;
    // The overlays are laid out in fractions of the viewport, so a 4:3
    // viewport keeps them, and the 4:3 camera, in shape.
    mViewport->setDimensions(static_cast<float>(left) / windowWidth, static_cast<float>(top) / windowHeight,
                             static_cast<float>(width) / windowWidth, static_cast<float>(height) / windowHeight);
    if (!whole && !mBarsViewport)
    {
        // A viewport clears only its own area: the bars need one of their
        // own, drawn first, with nothing in it.
        mBarsViewport = mWindow->addViewport(mCamera, -1, 0.0f, 0.0f, 1.0f, 1.0f);
        mBarsViewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
        mBarsViewport->setVisibilityMask(0);
        mBarsViewport->setOverlaysEnabled(false);
        mBarsViewport->setSkiesEnabled(false);
        mBarsViewport->setShadowsEnabled(false);
    }
    else if (whole && mBarsViewport)
    {
        // A viewport is removed by its z-order, so the bars viewport goes once the picture fills
        // the whole window again.
        mWindow->removeViewport(mBarsViewport->getZOrder());
        mBarsViewport = nullptr;
    }
    // The input layer is told of the new size after each change of the picture.
    if (mInput)
        mInput->updateWindowSize();
    Log::print("\nThe picture: %dx%d at (%d, %d) in a %dx%d window", width, height, left, top, windowWidth,
               windowHeight);
}

void CApplication::useFirstCamera()
{
    const Ogre::SceneManager::CameraList& cameras = mSceneMgr->getCameras();
    if (cameras.empty())
    {
        Log::print("\nWARNING: The scene has no camera, keeping the current one");
        return;
    }
    // The first entry of the scene manager's camera map, which is not necessarily the camera the
    // scene was made with.
    mCamera = cameras.begin()->second;
    mCamera->setAspectRatio(1.3333334f);
    if (mViewport)
        mViewport->setCamera(mCamera);
}

void CApplication::setCameraByName(const std::string& name)
{
    if (!mSceneMgr->hasCamera(name))
    {
        Log::print("\nWARNING: Can't find camera [%s]", name.c_str());
        return;
    }
    // Compositors are switched off before the camera changes and on again once the viewport has
    // the new camera.
    enableCompositors(false);
    mCamera = mSceneMgr->getCamera(name);
    mCamera->setAspectRatio(1.3333334f);
    if (mViewport)
        mViewport->setCamera(mCamera);
    enableCompositors(true);
}
