// roomgen <output folder> <table>...: turns the room tables of data/rooms into
// the .scene files that the loader loads, the material script of their
// looks and the small pictures of one colour that the unlit looks show.
//
// A table is read line by line; '#' starts a comment.  Lines:
//
//   look <look> <mesh> <r,g,b> [lit|glow]      a look: a mesh and a colour
//   material <name>[{a-b}] <r,g,b>|rainbow [lit|glow|light|aglow|tint|signs|fading|hidden|cutout]
//                                              a plain material (a family
//                                              with {a-b}: two digits there;
//                                              cutout: lit, on the picture
//                                              <name>.tga, left out where its
//                                              alpha is below one half, as a
//                                              hot spot's plate drawn as the
//                                              thing it lies on;
//                                              tint: the figure's colours
//                                              times the colour, unlit;
//                                              hidden: draws nothing;
//                                              light: a glow added to the
//                                              picture behind, so that a
//                                              script that darkens it to
//                                              black puts it out, as a
//                                              beam of light (its unit's
//                                              picture times a colour, white
//                                              until a script sets it, so
//                                              that a script may change the
//                                              colour alone and keep the
//                                              operation);
//                                              fading: lit, in a picture
//                                              of the colour blended by its
//                                              alpha, so that a script that
//                                              fades the material's alpha
//                                              fades it out ("fading <pic>":
//                                              in that picture instead, a
//                                              family's {a-b} there too);
//                                              signs: unlit, the picture
//                                              that a script writes on the
//                                              first pass, and two passes
//                                              added over it that a script
//                                              brightens, black until then;
//                                              aglow: lit, with a glow of
//                                              the colour added over it on
//                                              a second pass, at full until
//                                              a script darkens that pass)
//   start <file>                               the location's start scene:
//                                              it includes every file below
//   include <file>                             one more file it includes
//                                              (and every scene line's)
//   scene <file> <included>...                 one more start scene of the
//                                              table, which includes only
//                                              the include lines' files and
//                                              those named (a location with
//                                              one scene per visit); node
//                                              names must differ within it
//   ambient <r,g,b>  background <r,g,b>        the start scene's environment
//   shift <x,y,z>                              the following objects of the
//                                              file (not the children of a
//                                              node) stand moved by that much,
//                                              their at= places with them: a
//                                              room laid out round its own
//                                              middle is put where its scenes
//                                              play ("shift 0,0,0" or the next
//                                              file line ends it)
//   file <file> [<group>|-] [room=<n>[,<m>..]] [pos=<x,y,z>] [r=<x,y,z>]
//                                              following objects go into a
//                                              group node named like the file
//                                              (or <group>: a group that two
//                                              locations name alike; a file
//                                              named again goes on; "-": none,
//                                              the objects stand loose under
//                                              the scene's root, where a
//                                              script hangs them on another
//                                              node); room=<n>: their entities,
//                                              billboards and particles
//                                              carry room n's visibility flag
//                                              (1 << (n - 1)), as the room's
//                                              objects that the camera mover
//                                              does not flag itself (with
//                                              several rooms, each one's);
//                                              the
//                                              scripts show, hide, flag and
//                                              move a file's objects through
//                                              it.  A save keeps the
//                                              visibility of the objects of
//                                              the files named "..dyn.scene",
//                                              "..az.scene" or "..dyn2.scene"
//                                              (the tables name a file whose
//                                              objects are shown or hidden in
//                                              play so): it walks objects
//                                              with entities down from the
//                                              scene's root and stops at a
//                                              node without one, so the group
//                                              of such a file carries an
//                                              entity that draws nothing and
//                                              takes no clicks
//                                              pos=, r=: the group node's place
//                                              and angles (as an object's), which
//                                              it keeps where a script hangs it
//                                              under another node
//   item <id> <object> [<pictures> [<mat>]]    an inventory item whose picture
//                                              the object gives: the picture's
//                                              render textures (2 unless given:
//                                              an item built in stages has one
//                                              a stage), the picture's
//                                              materials <mat> and <mat>_black
//                                              (<mat> the object's name unless
//                                              given: the material that the
//                                              location's plan puts on the
//                                              objects it films for the item)
//                                              and the interface's material,
//                                              one layer a picture; an object
//                                              of the file wearing <mat>
//                                              (mat=) is a piece of the
//                                              picture, standing as it does,
//                                              its look's mesh the piece cut
//                                              out of the picture's plate
//                                              (tools/meshgen)
//   text <id> <words...>                       a string-table entry; in
//                                              double quotes its spaces are
//                                              kept as written
//   texts <a>-<b> <words with %d or %r>        a range of entries (%r: the
//                                              number's last two digits)
//
// The texts of table data/rooms/NN.txt lie in data/texts/NN.txt, text and
// texts lines alone: a location's go into NN_texts.scene, which each of its
// start scenes includes, a shared table's into its first file.  (A text
// line in a room table goes into the file above it.)
//   <name>[{a-b}] <script|-> <look|-> <x,y,z> [key=value...]
//                                              one object (a family with
//                                              {a-b}: two digits there, or
//                                              the name's %d)
//
// Keys of an object line that the generator reads itself (all others become
// the node's parameters):
//   s=<k> or s=<x,y,z>   scale               r=<z> or r=<x,y,z>  angles (deg)
//   at=<x,y,z>           turn the node so that its -Z axis looks there (a
//                        camera place)
//   up=<x,y,z>           with at=: the node's Y axis (a camera's up) leans
//                        that way rather than up the world's Z (a camera
//                        that films someone lying down, head first)
//   d=<x,y,z>            step between the members of a family (and "{nn}"
//                        in any value of a family is the member's number)
//   type=anim|hero       an animated object or the hero
//   mat=<material>       the entity's material instead of the look's (on a
//                        node without a look: its parameter "mat", as the
//                        material that a glow's script fades)
//   pick=no              the pointer passes through the entity (a board under
//                        a mini-game's pieces, whose box would stand nearer
//                        to the eye than the pieces on it); the picture of a
//                        hot spot (a scriptless "LL_x" beside "LL_az_x")
//                        is never picked either
//   camera=<name>        an OGRE camera on the node
//   rtt=items            the camera renders the pictures of the table's items
//   rtt=<texture>        the camera renders into that one render texture
//                        (a screen in the room that a script shows)
//   light=<r,g,b>        a point light on the node, named like the node,
//                        lighting at full strength what stands within 18 m
//                        of it (a room and not its neighbours 30 m away)
//   spot=<inner>,<outer> with light=: a spot light of those cones (degrees)
//                        instead, shining down the node's -Z (ahead, under
//                        a camera's node), whose beam reaches across a room
//   billboard=<mat>:<n>[:shown]
//                        a billboard set of one n x n billboard in that
//                        material, named like the node: hidden (a glow
//                        that its script shows), or shown (a glow whose
//                        script only changes its material)
//   ps=<template>        a particle system of that template (data/game/media
//                        *.particle), named like the node, its emitters off
//                        until a script starts them
//   mat=-                the entity keeps the mesh's own materials (a prop
//                        whose parts wear materials of their own)
//   anim=<skel>:<name>   an animation layer (several allowed)
//   anims=<a>,<b>...     the figure's animation layers 01_guy_<a>.skeleton:<a>
//                        (an anim= of the same name takes that one's place)
//   room=<n>             the object carries room n's visibility flag in a
//                        file that carries another room's or none
//   in=<node>            a child of that node of the same file; "in=-": a
//                        child of the scene's root, beside the file's group
//                        (a node that a script hangs under another node,
//                        which takes only the root's children)
//   hinge=<x,y,z>        a point of the line that the thing swings about (in
//                        the object's own place's terms): the object hangs on
//                        a node "<name>_hinge" that stands there, turned as
//                        r= turns the object, and draws nothing; a side zone
//                        that swings the thing turns that node alone
//                        (move_obj_NN=<name>_hinge, its rotate_obj_NN keys
//                        and no move), so the hinge stays where it is all
//                        through the swing, back and forth
//   opens=<motion>       a prop that opens once on the code 100 and stays
//                        open: its layers on the rig's motions 00_rig_rest,
//                        00_rig_<motion>, 00_rig_<motion>_held (animations
//                        "shut", "<motion>", "<motion>_held") and the
//                        simple animator's records 00 to 02 (look "rig");
//                        a record's key given after it takes the place of
//                        the opening's ("anim_01_speed=250")
#include "../common/Picture.h"
#include "../common/Texts.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct Vec
{
    double x = 0, y = 0, z = 0;
};

struct Look
{
    std::string mesh;
    Vec colour;
    std::string mode; // "", "lit", "glow"
};

struct Object
{
    std::string name;
    std::string script;
    std::string look;
    Vec pos;
    std::vector<std::pair<std::string, std::string>> keys; // in order
    std::vector<Object> children;
};

struct File
{
    std::string name;
    std::string group; ///< the group node's name: the file's, unless given; "-" none
    unsigned roomFlags = 0; ///< the visibility flags of the rooms whose views show the entities, 0 none
    Vec place;              ///< the group node's position
    Vec angles;             ///< the group node's angles (degrees)
    std::vector<Object> objects;
    std::vector<std::pair<int, std::string>> texts;
};

struct Item
{
    int id = 0;
    std::string object;
    int pictures = 2; ///< render textures _00_rtt, _01_rtt, ...
    /// The material of the item's picture (and, with "_black", of its
    /// outline) that the interface puts on the object while filming it: the
    /// object's name unless the item line names another one.
    std::string material;
};

/// A start scene of its own: the table's includes and the files named.
struct StartScene
{
    std::string name;
    std::vector<std::string> files;
};

struct Table
{
    std::string start;
    std::vector<StartScene> scenes;
    std::vector<std::string> includes;
    std::string ambient = "0.4,0.4,0.42";
    std::string background = "0.1,0.12,0.16";
    std::vector<File> files;
    std::vector<std::pair<std::string, std::string>> materials; // name, colour
    std::vector<Item> items;
};

/// The items of the table being written, for a camera with "rtt=items".
const std::vector<Item>* gItems = nullptr;
/// The hot spots of the table being written: the scripted objects named
/// "LL_az_..." that take the clicks meant for a thing of the room.
std::set<std::string> gHotSpots;

/// Whether the object is the picture of a hot spot: it carries no script and
/// a hot spot bears its name with "az_" after the location, or after the
/// location and the room ("01_detal_02" for "01_az_detal_02", "02_03_doc"
/// for "02_03_az_doc").  The hot spot takes its clicks, so the picture is
/// not picked: standing nearer to the eye, it would swallow them.
bool picturesAHotSpot(const Object& o)
{
    if (o.script != "-")
        return false;
    for (size_t prefix : {3u, 6u})
        if (o.name.size() > prefix && o.name[prefix - 1] == '_' &&
            gHotSpots.count(o.name.substr(0, prefix) + "az_" + o.name.substr(prefix)) != 0)
            return true;
    return false;
}
/// The radius round the largest of the file's items that an item picture
/// shows: the plain meshes are about one unit across, so nine tenths of
/// the item's scale holds a box's corners.
double gItemRadius = 18.0;

/// Where the item camera of the file being written stands; whether it has one.
Vec gItemCamera;
bool gHasItemCamera = false;
/// The visibility flag of the room of the file being written, 0 none.
unsigned gRoomFlag = 0;

std::string key(const Object& o, const std::string& k);

/// An item's object, which the item camera films: the item's picture, or
/// (`piece` set) a piece of it: an object of the item camera's file that
/// wears the item's material (mat=), a piece of an item found in pieces,
/// whose look's mesh is cut out of the picture's plate where the piece
/// lies on the picture.  Null for any other object.
const Item* itemPictured(const Object& o, bool* piece = nullptr)
{
    for (size_t i = 0; gHasItemCamera && gItems && i < gItems->size(); ++i)
    {
        const Item& item = (*gItems)[i];
        const bool isPiece = item.object != o.name && key(o, "mat") == item.material;
        if (item.object != o.name && !isPiece)
            continue;
        if (piece)
            *piece = isPiece;
        return &item;
    }
    return nullptr;
}

/// The names of an item's picture: its render texture (0 the black outline
/// of an item still to be found, 1 its own picture).
std::string itemTexture(int id, int which)
{
    char name[32];
    std::snprintf(name, sizeof name, "00_inv_%03d_%02d_rtt", id, which);
    return name;
}

std::map<std::string, Look> gLooks;
std::vector<std::string> gLookOrder;
int gErrors = 0;

void fail(const std::string& where, const std::string& what)
{
    std::fprintf(stderr, "roomgen: %s: %s\n", where.c_str(), what.c_str());
    ++gErrors;
}

bool parseVec(const std::string& text, Vec& v)
{
    double a[3] = {0, 0, 0};
    int n = std::sscanf(text.c_str(), "%lf,%lf,%lf", &a[0], &a[1], &a[2]);
    if (n == 1)
    {
        v.x = v.y = v.z = a[0];
        return true;
    }
    if (n != 3)
        return false;
    v.x = a[0];
    v.y = a[1];
    v.z = a[2];
    return true;
}

// A number as the loader reads it back into a float: seven significant
// digits keep a place 150 m from the origin to the millimetre.
std::string num(double d)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", std::fabs(d) < 1e-9 ? 0.0 : d);
    return buf;
}

std::string xmlEscape(const std::string& s)
{
    std::string out;
    for (char c : s)
    {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

/// Splits "name{a-b}suffix" into a pattern with the number's place and the
/// range; false without a range.  Without a %d of its own the number is two
/// digits where the braces stood.
bool familyOf(const std::string& word, std::string& pattern, int& first, int& last)
{
    const size_t open = word.find('{');
    const size_t close = word.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    if (std::sscanf(word.c_str() + open, "{%d-%d}", &first, &last) != 2)
        return false;
    const std::string before = word.substr(0, open), after = word.substr(close + 1);
    pattern = before.find('%') == std::string::npos ? before + "%02d" + after : before + after;
    return true;
}

using Texts::member;

/// Every node name once over all tables: OGRE refuses a second node of a
/// name, and the loader would stop the whole location there.
void checkUnique(const std::vector<Object>& objects, std::set<std::string>& names, const std::string& where)
{
    for (const Object& o : objects)
    {
        if (!names.insert(o.name).second)
            fail(where, "node " + o.name + " named twice");
        if (!key(o, "hinge").empty() && !names.insert(o.name + "_hinge").second)
            fail(where, "node " + o.name + "_hinge named twice");
        checkUnique(o.children, names, where);
    }
}

/// The colour of member i of n around the colour wheel.
std::string rainbow(int i, int n)
{
    const Picture::Colour c = Picture::rainbow(i, n);
    return num(c.r) + "," + num(c.g) + "," + num(c.b);
}

/// Quaternion (w, x, y, z) that turns the -Z axis from p towards t, with
/// +Y as close to the world's +Z as it goes.
void lookAt(const Vec& p, const Vec& t, double q[4], const Vec& up = Vec{0, 0, 1})
{
    double fx = t.x - p.x, fy = t.y - p.y, fz = t.z - p.z;
    const double fl = std::sqrt(fx * fx + fy * fy + fz * fz);
    fx /= fl, fy /= fl, fz /= fl;
    const double zx = -fx, zy = -fy, zz = -fz;        // local Z
    // up x Z: the local Y leans towards up (the world's up unless given).
    double xx = up.y * zz - up.z * zy, xy = up.z * zx - up.x * zz, xz = up.x * zy - up.y * zx;
    const double xl = std::sqrt(xx * xx + xy * xy + xz * xz);
    if (xl < 1e-6)
        xx = 1, xy = 0, xz = 0;
    else
        xx /= xl, xy /= xl, xz /= xl;
    const double yx = zy * xz - zz * xy, yy = zz * xx - zx * xz, yz = zx * xy - zy * xx; // Z x X
    // Rotation matrix with columns X, Y, Z.
    const double m00 = xx, m01 = yx, m02 = zx;
    const double m10 = xy, m11 = yy, m12 = zy;
    const double m20 = xz, m21 = yz, m22 = zz;
    const double trace = m00 + m11 + m22;
    if (trace > 0)
    {
        const double s = std::sqrt(trace + 1.0) * 2;
        q[0] = 0.25 * s;
        q[1] = (m21 - m12) / s;
        q[2] = (m02 - m20) / s;
        q[3] = (m10 - m01) / s;
    }
    else if (m00 > m11 && m00 > m22)
    {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        q[0] = (m21 - m12) / s;
        q[1] = 0.25 * s;
        q[2] = (m01 + m10) / s;
        q[3] = (m02 + m20) / s;
    }
    else if (m11 > m22)
    {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        q[0] = (m02 - m20) / s;
        q[1] = (m01 + m10) / s;
        q[2] = 0.25 * s;
        q[3] = (m12 + m21) / s;
    }
    else
    {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        q[0] = (m10 - m01) / s;
        q[1] = (m02 + m20) / s;
        q[2] = (m12 + m21) / s;
        q[3] = 0.25 * s;
    }
}

std::string key(const Object& o, const std::string& k)
{
    for (const auto& kv : o.keys)
        if (kv.first == k)
            return kv.second;
    return std::string();
}

/// "opens=<motion>": a prop that rests, moves once when the code 100 comes
/// (answering it at the end) and stays moved.  Its three layers come from the
/// rig's motions 00_rig_rest, 00_rig_<motion> and 00_rig_<motion>_held
/// (data/rooms/motions.txt), and its records from the simple animator's keys.
/// The props of the rig's mesh share one skeleton, which finds a linked
/// animation by its name: each motion's animation is named after it.
void addOpening(Object& o, const std::string& motion)
{
    const std::string rig = "00_rig_" + motion;
    const std::pair<const char*, std::string> keys[] = {
        {"type", "anim"},
        {"anim", "00_rig_rest.skeleton:shut"},
        {"anim", rig + ".skeleton:" + motion},
        {"anim", rig + "_held.skeleton:" + motion + "_held"},
        {"anim_00_name", "shut"},
        {"anim_00_speed", "1000"},
        {"anim_01_name", motion},
        {"anim_01_times", "1"},
        {"anim_01_notify", "100"},
        {"anim_01_speed", "1000"},
        {"anim_01_next_anim", "2"},
        {"anim_02_name", motion + "_held"},
        {"anim_02_speed", "1000"},
    };
    for (const auto& kv : keys)
        o.keys.emplace_back(kv.first, kv.second);
}

/// A record's key of the animator that the object's line gives after its
/// "opens=" (a ride played slower: "anim_01_speed=250") takes the place of
/// the one that the opening gave.
bool replaceRecordKey(Object& o, const std::string& k, const std::string& value)
{
    if (k.compare(0, 5, "anim_") != 0)
        return false;
    for (auto& kv : o.keys)
        if (kv.first == k)
        {
            kv.second = value;
            return true;
        }
    return false;
}

bool isOwnKey(const std::string& k)
{
    static const std::set<std::string> own = {"s", "r", "at", "up", "d", "type", "mat", "camera", "light",
                                              "spot", "anim", "anims", "in", "rtt", "pick", "billboard", "ps", "room",
                                              "hinge"};
    return own.count(k) != 0;
}

void writeVec(std::ostream& out, const std::string& indent, const char* element, const Vec& v)
{
    out << indent << "<" << element << " x=\"" << num(v.x) << "\" y=\"" << num(v.y) << "\" z=\"" << num(v.z)
        << "\"/>\n";
}

/// A node's turn by angles about x, y and z (degrees).
void writeAngles(std::ostream& out, const std::string& indent, const Vec& a)
{
    out << indent << "<rotation anglex=\"" << num(a.x) << "\" angley=\"" << num(a.y) << "\" anglez=\"" << num(a.z)
        << "\"/>\n";
}

/// The visibility flags of a list of rooms ("3" or "1,7,8"), each 1 << (n - 1);
/// a room outside 1 to 32 fails at where, named after what.
unsigned roomFlagsOf(const std::string& rooms, const std::string& where, const std::string& what)
{
    unsigned flags = 0;
    std::istringstream list(rooms);
    for (std::string one; std::getline(list, one, ',');)
    {
        const int room = std::atoi(one.c_str());
        if (room < 1 || room > 32)
            fail(where, what + "room=" + one + " has no visibility flag");
        else
            flags |= 1u << (room - 1);
    }
    return flags;
}

/// The attribute that gives a movable object a room's visibility flag;
/// nothing for none (OGRE's default: every flag).
std::string flagAttribute(unsigned roomFlag)
{
    return roomFlag != 0 ? " visibleFlag=\"" + std::to_string(roomFlag) + "\"" : std::string();
}

/// The angles of r= ("<z>" or "<x,y,z>", degrees); false when unreadable.
bool anglesOf(const Object& o, Vec& a)
{
    const std::string r = key(o, "r");
    a = Vec{};
    if (r.empty())
        return true;
    if (r.find(',') == std::string::npos)
    {
        a.z = std::atof(r.c_str());
        return true;
    }
    return parseVec(r, a);
}

/// v turned back by the angles a (degrees) as the loader turns a node by
/// them: the loader's turn is about x, then y, then z of the turned frame,
/// so its inverse takes them the other way round.
Vec unturned(Vec v, const Vec& a)
{
    const double rx = -a.x * M_PI / 180.0, ry = -a.y * M_PI / 180.0, rz = -a.z * M_PI / 180.0;
    // (Rx Ry Rz)^-1 v = Rz^-1 (Ry^-1 (Rx^-1 v))
    v = Vec{v.x, v.y * std::cos(rx) - v.z * std::sin(rx), v.y * std::sin(rx) + v.z * std::cos(rx)};
    v = Vec{v.x * std::cos(ry) + v.z * std::sin(ry), v.y, -v.x * std::sin(ry) + v.z * std::cos(ry)};
    v = Vec{v.x * std::cos(rz) - v.y * std::sin(rz), v.x * std::sin(rz) + v.y * std::cos(rz), v.z};
    return v;
}

void writeObject(std::ostream& out, const Object& o, const std::string& indent, const std::string& where);

/// "hinge=": the node "<name>_hinge" at the hinge, turned as the object is,
/// drawing nothing and taking no clicks (a save walks on through its
/// entity to the object), and the object on it, unturned, where it stood.
void writeHinged(std::ostream& out, const Object& o, const std::string& indent, const std::string& where)
{
    Vec h, a;
    if (!parseVec(key(o, "hinge"), h) || !key(o, "at").empty() || !anglesOf(o, a))
        return; // reported where the table was read
    const std::string room = key(o, "room");
    const unsigned roomFlag = room.empty() ? gRoomFlag : roomFlagsOf(room, where, o.name + ": ");
    const std::string in = indent + "    ";
    out << indent << "<node name=\"" << xmlEscape(o.name) << "_hinge\">\n";
    writeVec(out, in, "position", h);
    if (a.x != 0.0 || a.y != 0.0 || a.z != 0.0)
        writeAngles(out, in, a);
    out << in << "<entity name=\"" << xmlEscape(o.name) << "_hinge\" meshFile=\"00_plate.mesh\" material=\"00_empty\""
        << flagAttribute(roomFlag) << " selectable=\"false\"/>\n";
    Object hung = o;
    hung.keys.erase(std::remove_if(hung.keys.begin(), hung.keys.end(),
                                   [](const std::pair<std::string, std::string>& kv) {
                                       return kv.first == "hinge" || kv.first == "r";
                                   }),
                    hung.keys.end());
    hung.pos = unturned(Vec{o.pos.x - h.x, o.pos.y - h.y, o.pos.z - h.z}, a);
    writeObject(out, hung, in, where);
    out << indent << "</node>\n";
}

void writeObject(std::ostream& out, const Object& o, const std::string& indent, const std::string& where)
{
    if (!key(o, "hinge").empty())
    {
        writeHinged(out, o, indent, where);
        return;
    }
    out << indent << "<node name=\"" << xmlEscape(o.name) << "\"";
    const std::string type = key(o, "type");
    if (type == "anim")
        out << " type=\"T_ANIM_OBJ\"";
    else if (type == "hero")
        out << " type=\"T_HERO_OBJ\"";
    if (o.script != "-")
        out << " script=\"" << o.script << ".sc\"";
    out << ">\n";
    const std::string in = indent + "    ";
    // An object of its own room in a file of none (a hot spot whose name
    // gives no room, in the group that the plan hides) carries its room's
    // flag; the others carry their file's.
    const std::string room = key(o, "room");
    const unsigned roomFlag = room.empty() ? gRoomFlag : roomFlagsOf(room, where, o.name + ": ");
    writeVec(out, in, "position", o.pos);
    bool piece = false;
    if (const Item* item = itemPictured(o, &piece))
    {
        // The item's picture, upright and square, facing the item camera
        // and filling what it sees; a piece of it where it lies on it.
        auto look = gLooks.find(o.look);
        if (piece && look == gLooks.end())
            fail(where, o.name + ": a piece of item " + std::to_string(item->id) + " with no look");
        // The whole item shows its back the right way round, unless it is
        // built in stages: its pieces have no back, and are drawn from both
        // sides, and so is it.
        const std::string mesh = piece && look != gLooks.end() ? look->second.mesh
                                 : item->pictures > 2         ? "00_plate.mesh"
                                                              : "00_item_plate.mesh";
        const Vec away{2 * o.pos.x - gItemCamera.x, 2 * o.pos.y - gItemCamera.y, 2 * o.pos.z - gItemCamera.z};
        double q[4];
        lookAt(o.pos, away, q);
        out << in << "<rotation qw=\"" << num(q[0]) << "\" qx=\"" << num(q[1]) << "\" qy=\"" << num(q[2])
            << "\" qz=\"" << num(q[3]) << "\"/>\n";
        const double side = 2.0 * gItemRadius * 0.95;
        writeVec(out, in, "scale", Vec{side, side, 1.0});
        out << in << "<entity name=\"" << xmlEscape(o.name) << "\" meshFile=\"" << mesh << "\" material=\""
            << xmlEscape(item->material) << "\"" << flagAttribute(roomFlag) << " selectable=\"false\"/>\n";
        out << indent << "</node>\n";
        return;
    }
    const std::string at = key(o, "at"), r = key(o, "r"), s = key(o, "s");
    if (!at.empty())
    {
        Vec t;
        if (!parseVec(at, t))
            fail(where, o.name + ": bad at=" + at);
        Vec up{0, 0, 1};
        const std::string u = key(o, "up");
        if (!u.empty() && !parseVec(u, up))
            fail(where, o.name + ": bad up=" + u);
        double q[4];
        lookAt(o.pos, t, q, up);
        out << in << "<rotation qw=\"" << num(q[0]) << "\" qx=\"" << num(q[1]) << "\" qy=\"" << num(q[2])
            << "\" qz=\"" << num(q[3]) << "\"/>\n";
    }
    else if (!r.empty())
    {
        Vec a;
        if (!anglesOf(o, a))
            fail(where, o.name + ": bad r=" + r);
        writeAngles(out, in, a);
    }
    if (!s.empty())
    {
        Vec v;
        if (!parseVec(s, v))
            fail(where, o.name + ": bad s=" + s);
        writeVec(out, in, "scale", v);
    }
    if (o.look != "-")
    {
        auto look = gLooks.find(o.look);
        if (look == gLooks.end())
            fail(where, o.name + ": unknown look " + o.look);
        else
        {
            std::string material = key(o, "mat");
            if (material.empty())
                material = "00_look_" + o.look;
            out << in << "<entity name=\"" << xmlEscape(o.name) << "\" meshFile=\"" << look->second.mesh << "\"";
            if (material != "-")
                out << " material=\"" << material << "\"";
            const bool picked = key(o, "pick") != "no" && !picturesAHotSpot(o);
            out << flagAttribute(roomFlag) << " selectable=\"" << (picked ? "true" : "false") << "\"/>\n";
        }
    }
    const std::string camera = key(o, "camera");
    if (!camera.empty())
    {
        const std::string rtt = key(o, "rtt");
        // A view of the room is 4:3 and wide; the item camera's pictures are
        // square and show one item filling its slot: the field of view holds
        // the largest item, seen from where the camera stands.
        std::string fov = "45", aspect = "1.3333";
        if (rtt == "items" && !at.empty())
        {
            Vec t;
            parseVec(at, t);
            const double distance = std::sqrt((t.x - o.pos.x) * (t.x - o.pos.x) + (t.y - o.pos.y) * (t.y - o.pos.y) +
                                              (t.z - o.pos.z) * (t.z - o.pos.z));
            // The loader widens a scene's field of view by a twentieth.
            fov = num(2.0 * std::atan2(gItemRadius, distance) * 180.0 / M_PI / 1.05);
            aspect = "1";
        }
        out << in << "<camera name=\"" << camera << "\" projectionType=\"perspective\" fov=\"" << fov
            << "\" aspectRatio=\"" << aspect << "\">"
            << "<clipping near=\"5\" far=\"20000\"/>";
        if (rtt == "items" && gItems)
            for (const auto& item : *gItems)
                for (int which = 0; which < item.pictures; ++which)
                    // With an alpha channel: the slot shows round the item,
                    // not the camera's background.
                    out << "<rtt name=\"" << itemTexture(item.id, which)
                        << "\" x=\"128\" y=\"128\" bpp=\"32\" visibleFlag=\"-1\"/>";
        else if (!rtt.empty() && rtt != "items")
            out << "<rtt name=\"" << xmlEscape(rtt) << "\" x=\"512\" y=\"512\" visibleFlag=\"-1\"/>";
        out << "</camera>\n";
    }
    const std::string light = key(o, "light");
    if (!light.empty())
    {
        Vec c;
        if (!parseVec(light, c))
            fail(where, o.name + ": bad light=" + light);
        const std::string spot = key(o, "spot");
        double inner = 0.0, outer = 0.0;
        if (!spot.empty() && (std::sscanf(spot.c_str(), "%lf,%lf", &inner, &outer) != 2 || inner <= 0.0 ||
                              outer < inner || outer >= 180.0))
            fail(where, o.name + ": bad spot=" + spot);
        out << in << "<light name=\"" << xmlEscape(o.name) << "\" type=\"" << (spot.empty() ? "point" : "spot")
            << "\">"
            << "<colourDiffuse r=\"" << num(c.x) << "\" g=\"" << num(c.y) << "\" b=\"" << num(c.z) << "\"/>";
        if (spot.empty())
            out << "<lightAttenuation range=\"1800\" constant=\"1\" linear=\"0\" quadratic=\"0\"/>";
        else
            out << "<normal x=\"0\" y=\"0\" z=\"-1\"/>"
                << "<lightRange inner=\"" << num(inner) << "\" outer=\"" << num(outer) << "\" falloff=\"1\"/>"
                << "<lightAttenuation range=\"5000\" constant=\"1\" linear=\"0.0005\" quadratic=\"0\"/>";
        out << "</light>\n";
    }
    const std::string billboard = key(o, "billboard");
    if (!billboard.empty())
    {
        const size_t colon = billboard.find(':');
        const double size = colon == std::string::npos ? 0.0 : std::atof(billboard.c_str() + colon + 1);
        const size_t shownAt = billboard.find(":shown");
        if (size <= 0.0 || (shownAt != std::string::npos && shownAt + 6 != billboard.size()))
            fail(where, o.name + ": bad billboard=" + billboard);
        out << in << "<billboardSet name=\"" << xmlEscape(o.name) << "\" material=\""
            << xmlEscape(billboard.substr(0, colon)) << "\" width=\"" << num(size) << "\" height=\"" << num(size)
            << "\" show=\"" << (shownAt == std::string::npos ? "false" : "true") << "\"" << flagAttribute(roomFlag)
            << "><billboard name=\"" << xmlEscape(o.name) << "\">"
            << "<position x=\"0\" y=\"0\" z=\"0\"/><colourDiffuse r=\"1\" g=\"1\" b=\"1\"/>"
            << "</billboard></billboardSet>\n";
    }
    const std::string particles = key(o, "ps");
    // Movable objects of one node that share its name stop the loader's
    // attaching, and with it the rest of the file.
    if (o.look != "-" && (!particles.empty() || !key(o, "billboard").empty()))
        fail(where, o.name + ": an entity and a billboard set or particle system of the node's name");
    if (!particles.empty())
        out << in << "<particleSystem name=\"" << xmlEscape(o.name) << "\" templateName=\"" << xmlEscape(particles)
            << "\" play=\"false\"" << flagAttribute(roomFlag) << "/>\n";
    bool params = false;
    for (const auto& kv : o.keys)
    {
        if (isOwnKey(kv.first) && !(kv.first == "mat" && o.look == "-"))
            continue;
        if (!params)
            out << in << "<params>\n";
        params = true;
        out << in << "    <param name=\"" << xmlEscape(kv.first) << "\" value=\"" << xmlEscape(kv.second) << "\"/>\n";
    }
    if (params)
        out << in << "</params>\n";
    // "anims=a,b" is short for the figure's animations: anim=01_guy_a.skeleton:a ...
    // (an anim= of one of those names, a motion of the person's own, takes
    // its place).
    std::vector<std::pair<std::string, std::string>> layers;
    std::set<std::string> own;
    for (const auto& kv : o.keys)
        if (kv.first == "anim")
            own.insert(kv.second.substr(kv.second.find(':') + 1));
    for (const auto& kv : o.keys)
    {
        if (kv.first == "anim")
            layers.push_back(kv);
        else if (kv.first == "anims")
        {
            std::stringstream list(kv.second);
            std::string name;
            while (std::getline(list, name, ','))
                if (!own.count(name))
                    layers.emplace_back("anim", "01_guy_" + name + ".skeleton:" + name);
        }
    }
    bool anims = false;
    for (const auto& kv : layers)
    {
        const size_t colon = kv.second.find(':');
        if (colon == std::string::npos)
        {
            fail(where, o.name + ": bad anim=" + kv.second);
            continue;
        }
        if (!anims)
            out << in << "<animations>\n";
        anims = true;
        // A walk carries the figure at a walker's pace (centimetres a second),
        // steps down at a slower one and a run at a runner's: a way-point
        // played with a motion of no pace never arrives, and the scene that
        // waits for the arrival stalls.
        // The mouth's "rot" animations play on the lip layer 1 over the body.
        // No cross-fade: a point that waits for its animation's end is told
        // at the end of its last loop.
        const std::string anim = kv.second.substr(colon + 1);
        const bool walk = anim.compare(0, 4, "walk") == 0;
        const bool steps = anim.compare(0, 8, "stupenki") == 0;
        const bool run = anim.compare(0, 3, "run") == 0;
        const bool lip = anim.compare(0, 3, "rot") == 0;
        const char* pace = walk  ? " move_speed=\"150\" rot_speed=\"2.5\""
                           : steps ? " move_speed=\"100\" rot_speed=\"2.5\""
                           : run   ? " move_speed=\"350\" rot_speed=\"4\""
                                 : "";
        out << in << "    <animation skeleton=\"" << kv.second.substr(0, colon) << "\" anim_name=\"" << anim << "\""
            << pace << " blend_percent=\"0\" layer=\""
            << (lip ? 1 : 0) << "\"/>\n";
    }
    if (anims)
        out << in << "</animations>\n";
    for (const Object& child : o.children)
        writeObject(out, child, in, where);
    out << indent << "</node>\n";
}

void writeTexts(std::ostream& out, const std::vector<std::pair<int, std::string>>& texts)
{
    if (texts.empty())
        return;
    out << "    <strings_table lang=\"en\">\n";
    for (const auto& t : texts)
    {
        // The string tables look ids up as five digits ("00109").
        char id[16];
        std::snprintf(id, sizeof id, "%05d", t.first);
        out << "        <str id=\"" << id << "\"><en data=\"" << xmlEscape(t.second) << "\"/></str>\n";
    }
    out << "    </strings_table>\n";
}

/// A file whose objects' visibility a save keeps: the game saves the
/// objects of the files whose names hold one of these.
/// Whether the object hangs under the scene's root instead of its group.
bool atRoot(const Object& o)
{
    return key(o, "in") == "-";
}

bool savesVisibility(const std::string& file)
{
    for (const char* kind : {"dyn.scene", "az.scene", "dyn2.scene"})
        if (file.find(kind) != std::string::npos)
            return true;
    return false;
}

const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!-- Generated by tools/roomgen from the tables in data/rooms: edit those. -->\n"
                            "<scene formatVersion=\"0.2.0\">\n";

bool writeFile(const std::string& folder, const File& file, const std::string& where)
{
    std::ofstream out(folder + "/" + file.name);
    if (!out)
    {
        fail(where, "cannot write " + file.name);
        return false;
    }
    out << kHeader;
    writeTexts(out, file.texts);
    gItemRadius = 0.0;
    for (const Object& o : file.objects)
        for (size_t i = 0; gItems && i < gItems->size(); ++i)
            if ((*gItems)[i].object == o.name)
            {
                Vec scale{1.0, 1.0, 1.0};
                parseVec(key(o, "s"), scale);
                gItemRadius = std::max(gItemRadius, 0.9 * std::max(scale.x, std::max(scale.y, scale.z)));
            }
    if (gItemRadius <= 0.0)
        gItemRadius = 18.0;
    gHasItemCamera = false;
    for (const Object& o : file.objects)
        if (key(o, "rtt") == "items")
        {
            gItemCamera = o.pos;
            gHasItemCamera = true;
        }
    out << "    <nodes>\n";
    gRoomFlag = file.roomFlags;
    if (!file.objects.empty() && file.group == "-")
        for (const Object& o : file.objects)
            writeObject(out, o, "        ", where);
    else if (!file.objects.empty())
    {
        out << "        <node name=\"" << file.group << "\">\n";
        if (file.place.x != 0.0 || file.place.y != 0.0 || file.place.z != 0.0)
            writeVec(out, "            ", "position", file.place);
        if (file.angles.x != 0.0 || file.angles.y != 0.0 || file.angles.z != 0.0)
            writeAngles(out, "            ", file.angles);
        if (savesVisibility(file.name))
            out << "            <entity name=\"" << file.group
                << "\" meshFile=\"00_plate.mesh\" material=\"00_empty\" selectable=\"false\"/>\n";
        for (const Object& o : file.objects)
            if (!atRoot(o))
                writeObject(out, o, "            ", where);
        out << "        </node>\n";
        for (const Object& o : file.objects)
            if (atRoot(o))
                writeObject(out, o, "        ", where);
    }
    out << "    </nodes>\n</scene>\n";
    return true;
}

void writeColourLine(std::ostream& out, const char* what, const std::string& colour)
{
    Vec c;
    parseVec(colour, c);
    out << "    <" << what << " r=\"" << num(c.x) << "\" g=\"" << num(c.y) << "\" b=\"" << num(c.z) << "\"/>\n";
}

bool writeStart(const std::string& folder, const Table& t, const std::string& name,
                const std::vector<std::string>& files)
{
    std::ofstream out(folder + "/" + name);
    if (!out)
        return false;
    out << kHeader << "    <includes>\n";
    for (const std::string& inc : t.includes)
        out << "        <include name=\"" << inc << "\"/>\n";
    for (const std::string& f : files)
        out << "        <include name=\"" << f << "\"/>\n";
    out << "    </includes>\n    <environment>\n";
    writeColourLine(out, "colourAmbient", t.ambient);
    writeColourLine(out, "colourBackground", t.background);
    out << "    </environment>\n</scene>\n";
    return true;
}

/// A colour's bytes, 0 to 255 each.
struct Bytes
{
    int r, g, b;
};
Bytes bytesOf(const Vec& c)
{
    auto byte = [](double v) { return static_cast<int>(std::lround(std::min(1.0, std::max(0.0, v)) * 255.0)); };
    return {byte(c.x), byte(c.y), byte(c.z)};
}

/// The name of the small picture of one flat colour that an unlit material
/// shows: "00_rg_rrggbb.tga".
std::string colourPicture(const Vec& c)
{
    const Bytes b = bytesOf(c);
    char name[32];
    std::snprintf(name, sizeof name, "00_rg_%02x%02x%02x.tga", b.r, b.g, b.b);
    return name;
}

/// Writes colourPicture(c) into the folder: 2 x 2 pixels, 32-bit TGA.
bool writeColourPicture(const std::string& folder, const Vec& c)
{
    const Bytes b = bytesOf(c);
    std::ofstream out(folder + "/" + colourPicture(c), std::ios::binary);
    const unsigned char header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 8};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    const unsigned char pixel[4] = {static_cast<unsigned char>(b.b), static_cast<unsigned char>(b.g),
                                    static_cast<unsigned char>(b.r), 255};
    for (int i = 0; i < 4; ++i)
        out.write(reinterpret_cast<const char*>(pixel), sizeof pixel);
    return static_cast<bool>(out);
}

/// A light's pass adds itself to the picture behind it and hides nothing.
const char* lightBlend()
{
    return "            scene_blend add\n            depth_write off\n";
}

/// A lit pass's colours: the colour in the ambient light, six tenths of it
/// in the lights, a tenth of its own.
void writeLitColour(std::ostream& out, const Vec& c)
{
    out << "            ambient " << num(c.x) << " " << num(c.y) << " " << num(c.z) << "\n"
        << "            diffuse " << num(c.x * 0.6) << " " << num(c.y * 0.6) << " " << num(c.z * 0.6) << "\n"
        << "            emissive " << num(c.x * 0.1) << " " << num(c.y * 0.1) << " " << num(c.z * 0.1) << "\n";
}

/// A lit material in a colour over the picture named like it, its clear
/// parts left out (neither drawn nor hiding what lies behind): a flat hot
/// spot that takes clicks all over a thing with holes in it and is drawn
/// as that thing, its holes open.
void writeCutOutMaterial(std::ostream& out, const std::string& name, const Vec& c)
{
    out << "material " << name << "\n{\n    technique\n    {\n        pass\n        {\n";
    writeLitColour(out, c);
    out << "            alpha_rejection greater 128\n"
        << "            texture_unit\n            {\n                texture " << name << ".tga\n"
        << "                tex_address_mode clamp\n            }\n"
        << "        }\n    }\n}\n\n";
}

/// An unlit material's colour is a picture, not the texture unit's own
/// colour: the scripts fade and tint a material by setting its first unit
/// to "texture times a colour", and over a unit without a picture that
/// draws the piece white.
void writeMaterial(std::ostream& out, const std::string& name, const Vec& c, const std::string& mode)
{
    if (mode == "cutout")
        return writeCutOutMaterial(out, name, c);
    out << "material " << name << "\n{\n    technique\n    {\n        pass\n        {\n";
    if (mode == "tint") // the figure's own colours times the colour
        out << "            lighting off\n            texture_unit\n            {\n"
            << "                texture " << colourPicture(c) << "\n                colour_op modulate\n"
            << "            }\n";
    else if (mode == "hidden") // drawn, but leaves the picture as it was
        out << "            lighting off\n            depth_write off\n            scene_blend zero one\n";
    else if (mode == "signs")
    {
        // A pillar's sign: the script swaps the first pass's picture and
        // darkens it as the pillar is used up, while the second pass (used)
        // and the third (the pointer over it) add their light on top.
        out << "            lighting off\n            texture_unit\n            {\n"
            << "                texture " << colourPicture(c) << "\n                colour_op modulate\n"
            << "            }\n        }\n";
        for (int extra = 0; extra < 2; ++extra)
            out << "        pass\n        {\n            lighting off\n            scene_blend add\n"
                << "            depth_write off\n            texture_unit\n            {\n"
                << "                texture " << colourPicture(c) << "\n"
                << "                colour_op_ex modulate src_texture src_manual 0 0 0\n            }\n"
                << (extra == 0 ? "        }\n" : "");
    }
    else if (mode == "aglow")
    {
        // A thing lit from elsewhere: its lit colour, and the light that
        // falls on it added on top, which a script dims (second pass).
        writeLitColour(out, c);
        out << "        }\n        pass\n        {\n            lighting off\n            scene_blend add\n"
            << "            depth_write off\n            texture_unit\n            {\n"
            << "                texture " << colourPicture(c) << "\n"
            << "                colour_op_ex modulate src_texture src_manual 1 1 1\n            }\n";
    }
    else if (mode.rfind("fading", 0) == 0) // lit, and faded through its unit's alpha
    {
        const size_t picture = mode.find('=');
        writeLitColour(out, Vec{1.0, 1.0, 1.0});
        out << "            scene_blend alpha_blend\n            texture_unit\n            {\n"
            << "                texture " << (picture == std::string::npos ? colourPicture(c) : mode.substr(picture + 1))
            << "\n            }\n";
    }
    else if (mode == "glow" || mode == "light")
        out << "            lighting off\n" << (mode == "light" ? lightBlend() : "") << "            texture_unit\n            {\n"
            << "                texture " << colourPicture(c) << "\n"
            << (mode == "light" ? "                colour_op_ex modulate src_texture src_manual 1 1 1\n"
                                : "                colour_op replace\n")
            << "            }\n";
    else
        writeLitColour(out, c);
    out << "        }\n    }\n}\n\n";
}

/// Reads one table; the object lines of a family are expanded here.
bool readTable(const std::string& path, Table& table)
{
    std::ifstream in(path);
    if (!in)
    {
        fail(path, "cannot read");
        return false;
    }
    std::string line;
    int lineNo = 0;
    File* file = nullptr;
    Vec shift;
    std::map<std::string, Object*> byName;
    while (std::getline(in, line))
    {
        ++lineNo;
        const std::string where = path + ":" + std::to_string(lineNo);
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
            continue;
        if (first == "look")
        {
            std::string name, mesh, colour, mode;
            words >> name >> mesh >> colour >> mode;
            Look look;
            look.mesh = mesh;
            look.mode = mode;
            if (!parseVec(colour, look.colour))
                fail(where, "bad colour " + colour);
            // A look is shared by every table read after it: a second
            // one of the same name would change the first one's objects.
            if (gLooks.count(name))
                fail(where, "look " + name + " is defined twice");
            else
                gLookOrder.push_back(name);
            gLooks[name] = look;
        }
        else if (first == "material")
        {
            std::string name, colour, mode, picture;
            words >> name >> colour >> mode >> picture;
            if (!picture.empty() && mode != "fading")
                fail(where, "only a fading material takes a picture: " + picture);
            const std::string suffix = mode.empty() ? std::string() : ":" + mode;
            std::string pattern, picturePattern;
            int a = 0, b = 0, pa = 0, pb = 0;
            const bool pictures = familyOf(picture, picturePattern, pa, pb);
            auto withPicture = [&](int i) {
                return picture.empty() ? std::string() : "=" + (pictures ? member(picturePattern, i) : picture);
            };
            if (familyOf(name, pattern, a, b))
                for (int i = a; i <= b; ++i)
                    table.materials.emplace_back(member(pattern, i),
                                                 (colour == "rainbow" ? rainbow(i - a, b - a + 1) : colour) + suffix +
                                                     withPicture(i));
            else
                table.materials.emplace_back(name, colour + suffix + withPicture(a));
        }
        else if (first == "item")
        {
            Item item;
            int pictures = 0;
            if (!(words >> item.id >> item.object))
                fail(where, "an item line needs an id and an object");
            else if (words >> pictures && (pictures < 2 || pictures > 99))
                fail(where, "an item has 2 to 99 pictures");
            else
            {
                if (pictures != 0)
                    item.pictures = pictures;
                if (!(words >> item.material))
                    item.material = item.object;
                table.items.push_back(item);
            }
        }
        else if (first == "start")
            words >> table.start;
        else if (first == "scene")
        {
            StartScene scene;
            std::string name;
            words >> scene.name;
            while (words >> name)
                scene.files.push_back(name);
            if (scene.name.empty() || scene.files.empty())
                fail(where, "a scene line needs its file and the files it includes");
            else
                table.scenes.push_back(scene);
        }
        else if (first == "include")
        {
            std::string name;
            words >> name;
            table.includes.push_back(name);
        }
        else if (first == "ambient")
            words >> table.ambient;
        else if (first == "background")
            words >> table.background;
        else if (first == "file")
        {
            std::string name, group;
            unsigned roomFlags = 0;
            Vec place, angles;
            bool placed = false;
            words >> name;
            for (std::string word; words >> word;)
                if (word.compare(0, 5, "room=") == 0)
                {
                    // One room, or the rooms whose cameras film the file's
                    // place ("room=1,7,8": a setting that the cut scenes of
                    // a visit see through the cameras of several rooms).
                    roomFlags |= roomFlagsOf(word.substr(5), where, "");
                }
                else if (word.compare(0, 4, "pos=") == 0 || word.compare(0, 2, "r=") == 0)
                {
                    const bool pos = word[0] == 'p';
                    if (!parseVec(word.substr(pos ? 4 : 2), pos ? place : angles))
                        fail(where, "bad " + word);
                    placed = true;
                }
                else
                    group = word;
            // A file named again goes on where it left off: a room's part
            // of a file that every room fills.
            file = nullptr;
            for (File& f : table.files)
                if (f.name == name)
                    file = &f;
            if (file && !group.empty() && group != file->group)
                fail(where, "file " + name + " named again with another group");
            if (!file)
            {
                table.files.emplace_back();
                file = &table.files.back();
                file->name = name;
                file->group = group.empty() ? name : group;
                file->roomFlags = roomFlags;
            }
            if (placed && (file->group == "-" || !file->objects.empty()))
                fail(where, "file " + name + ": pos= and r= place the group node, where the file first names it");
            if (placed)
                file->place = place, file->angles = angles;
            if (roomFlags != 0)
                file->roomFlags = roomFlags;
            byName.clear();
            shift = Vec();
        }
        else if (first == "shift")
        {
            std::string by;
            words >> by;
            if (!parseVec(by, shift))
                fail(where, "bad shift " + by);
        }
        else if (first == "text" || first == "texts")
        {
            if (!file)
            {
                fail(where, "text before any file");
                continue;
            }
            std::string error;
            if (!Texts::readLine(first, words, line, file->texts, error))
                fail(where, error);
        }
        else
        {
            if (!file)
            {
                fail(where, "object before any file");
                continue;
            }
            Object o;
            std::string place;
            words >> o.script >> o.look >> place;
            if (o.script.empty() || o.look.empty() || !parseVec(place, o.pos))
            {
                fail(where, "an object line needs name, script, look and x,y,z");
                continue;
            }
            std::string kv;
            while (words >> kv)
            {
                const size_t eq = kv.find('=');
                if (eq == std::string::npos)
                    fail(where, "not key=value: " + kv);
                else if (kv.compare(0, eq, "opens") == 0)
                    addOpening(o, kv.substr(eq + 1));
                else if (!replaceRecordKey(o, kv.substr(0, eq), kv.substr(eq + 1)))
                    o.keys.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
            }
            if (!key(o, "hinge").empty())
            {
                Vec h;
                if (!parseVec(key(o, "hinge"), h) || !key(o, "at").empty())
                    fail(where, first + ": bad hinge=" + key(o, "hinge") + " (a place, for a thing without at=)");
            }
            if ((key(o, "in").empty() || atRoot(o)) && (shift.x != 0.0 || shift.y != 0.0 || shift.z != 0.0))
            {
                o.pos.x += shift.x;
                o.pos.y += shift.y;
                o.pos.z += shift.z;
                for (auto& kv : o.keys)
                {
                    Vec t;
                    if ((kv.first == "at" || kv.first == "hinge") && parseVec(kv.second, t))
                        kv.second = num(t.x + shift.x) + "," + num(t.y + shift.y) + "," + num(t.z + shift.z);
                }
            }
            std::vector<Object> members;
            std::string pattern;
            int a = 0, b = 0;
            if (familyOf(first, pattern, a, b))
            {
                Vec step;
                const std::string d = key(o, "d");
                if (!d.empty() && !parseVec(d, step))
                    fail(where, "bad d=" + d);
                for (int i = a; i <= b; ++i)
                {
                    Object m = o;
                    m.name = member(pattern, i);
                    // "{nn}" in a value is the member's number in two digits.
                    char nn[16];
                    std::snprintf(nn, sizeof nn, "%02d", i);
                    for (auto& kv : m.keys)
                        for (size_t at = kv.second.find("{nn}"); at != std::string::npos; at = kv.second.find("{nn}"))
                            kv.second.replace(at, 4, nn);
                    m.pos.x += step.x * (i - a);
                    m.pos.y += step.y * (i - a);
                    m.pos.z += step.z * (i - a);
                    for (auto& kv : m.keys)
                    {
                        Vec t;
                        if (kv.first == "hinge" && parseVec(kv.second, t))
                            kv.second = num(t.x + step.x * (i - a)) + "," + num(t.y + step.y * (i - a)) + "," +
                                        num(t.z + step.z * (i - a));
                    }
                    members.push_back(m);
                }
            }
            else
            {
                o.name = first;
                members.push_back(o);
            }
            const std::string parent = atRoot(o) ? std::string() : key(o, "in");
            for (Object& m : members)
            {
                if (!parent.empty())
                {
                    auto p = byName.find(parent);
                    if (p == byName.end())
                    {
                        fail(where, "no node " + parent + " above in this file");
                        continue;
                    }
                    p->second->children.push_back(m);
                }
                else
                    file->objects.push_back(m);
            }
            // Children of a node are looked up by name; pointers are taken
            // again after every push, which may move the vectors.
            byName.clear();
            std::function<void(std::vector<Object>&)> index = [&](std::vector<Object>& list) {
                for (Object& x : list)
                {
                    byName[x.name] = &x;
                    index(x.children);
                }
            };
            index(file->objects);
        }
    }

    // The table's texts table: a location's texts go into a file of their
    // own that each of its start scenes includes, a shared table's into its
    // first file, which every location includes.
    Texts::Table texts;
    Texts::readTable(Texts::tableOf(path), texts, fail);
    if (texts.empty())
        return true;
    if (table.start.empty() && table.scenes.empty())
    {
        if (table.files.empty())
            fail(path, "texts for a table without files");
        else
            table.files.front().texts.insert(table.files.front().texts.end(), texts.begin(), texts.end());
        return true;
    }
    const size_t slash = path.find_last_of('/');
    std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    stem = stem.substr(0, stem.rfind('.'));
    File own;
    own.name = own.group = stem + "_texts.scene";
    own.texts = texts;
    table.files.push_back(own);
    for (StartScene& scene : table.scenes)
        scene.files.push_back(own.name);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: roomgen <output folder> <table>...\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<Table> tables(static_cast<size_t>(argc - 2));
    for (int i = 2; i < argc; ++i)
        readTable(argv[i], tables[static_cast<size_t>(i - 2)]);
    if (gErrors)
        return 1;

    // A location loads its own table and the shared ones (those without a
    // start scene): node names must differ within that set.
    std::set<std::string> written, shared;
    auto isShared = [](const Table& t) { return t.start.empty() && t.scenes.empty(); };
    for (size_t i = 0; i < tables.size(); ++i)
        if (isShared(tables[i]))
            for (const File& f : tables[i].files)
            {
                if (f.group != "-")
                    shared.insert(f.group);
                checkUnique(f.objects, shared, argv[i + 2]);
            }
    for (size_t i = 0; i < tables.size(); ++i)
    {
        if (!tables[i].start.empty())
        {
            std::set<std::string> names = shared;
            for (const File& f : tables[i].files)
            {
                if (f.group != "-" && !names.insert(f.group).second)
                    fail(argv[i + 2], "group " + f.group + " named twice");
                checkUnique(f.objects, names, argv[i + 2]);
            }
        }
        // A scene of its own checks the files of the table that it names.
        for (const StartScene& scene : tables[i].scenes)
        {
            std::set<std::string> names = shared;
            const std::string where = std::string(argv[i + 2]) + ": " + scene.name;
            for (const File& f : tables[i].files)
            {
                bool named = false;
                for (const std::string& n : scene.files)
                    named = named || n == f.name;
                if (!named)
                    continue;
                if (f.group != "-" && !names.insert(f.group).second)
                    fail(where, "group " + f.group + " named twice");
                checkUnique(f.objects, names, where);
            }
        }
    }
    if (gErrors)
        return 1;
    for (size_t i = 0; i < tables.size(); ++i)
    {
        const Table& t = tables[i];
        const std::string where = argv[i + 2];
        gItems = &t.items;
        gHotSpots.clear();
        for (const File& f : t.files)
            for (const Object& o : f.objects)
                if (o.script != "-" && o.name.find("_az_") != std::string::npos)
                    gHotSpots.insert(o.name);
        for (const File& f : t.files)
        {
            if (!written.insert(f.name).second)
                fail(where, "file " + f.name + " written twice");
            writeFile(folder, f, where);
        }
        std::vector<std::string> all;
        for (const File& f : t.files)
            all.push_back(f.name);
        if (!t.start.empty() && !writeStart(folder, t, t.start, all))
            fail(where, "cannot write " + t.start);
        for (const StartScene& scene : t.scenes)
        {
            if (!written.insert(scene.name).second)
                fail(where, "file " + scene.name + " written twice");
            if (!writeStart(folder, t, scene.name, scene.files))
                fail(where, "cannot write " + scene.name);
        }
    }

    // One material script: every look, then every table's own materials;
    // the unlit ones' colour pictures beside it.
    std::ofstream out(folder + "/00_rooms.material");
    std::set<std::string> pictures;
    auto writeMaterial = [&](std::ostream& to, const std::string& name, const Vec& c, const std::string& mode) {
        if ((mode == "glow" || mode == "light" || mode == "tint" || mode == "signs" || mode == "fading" ||
             mode == "aglow") &&
            pictures.insert(colourPicture(c)).second &&
            !writeColourPicture(folder, c))
            fail(folder, "cannot write " + colourPicture(c));
        ::writeMaterial(to, name, c, mode);
    };
    out << "// Generated by tools/roomgen from the tables in data/rooms: edit those.\n\n";
    for (const std::string& name : gLookOrder)
        writeMaterial(out, "00_look_" + name, gLooks[name].colour, gLooks[name].mode);
    std::set<std::string> materials;
    for (const Table& t : tables)
        for (const auto& m : t.materials)
        {
            if (!materials.insert(m.first).second)
                continue;
            Vec c;
            const size_t colon = m.second.find(':');
            parseVec(m.second.substr(0, colon), c);
            writeMaterial(out, m.first, c, colon == std::string::npos ? "lit" : m.second.substr(colon + 1));
        }
    // The items' pictures: the object in its look's colour and as a black
    // outline, and the interface's material that shows the rendered picture.
    for (size_t i = 0; i < tables.size(); ++i)
        for (const auto& item : tables[i].items)
        {
            const Object* object = nullptr;
            for (const File& f : tables[i].files)
                for (const Object& o : f.objects)
                    if (o.name == item.object)
                        object = &o;
            if (!object || !gLooks.count(object->look))
            {
                fail(argv[i + 2], "item " + std::to_string(item.id) + ": no object " + item.object + " with a look");
                continue;
            }
            if (materials.insert(item.material).second)
            {
                // The item's picture (tools/itemgen), and its shape without
                // its name in black: the outline of an item still to be
                // found.  The plate shows it from both sides, each the right
                // way round (a turned item shows its back); an item built in
                // stages, of pieces that have no back, is drawn from both
                // sides.
                const bool pieces = item.pictures > 2;
                for (int black = 0; black < 2; ++black)
                {
                    char file[40];
                    std::snprintf(file, sizeof file, black ? "00_item_%03d_outline.tga" : "00_item_%03d.tga", item.id);
                    out << "material " << item.material << (black ? "_black" : "") << "\n{\n    technique\n    {\n"
                        << "        pass\n        {\n            lighting off\n"
                        << (pieces ? "            cull_hardware none\n" : "")
                        << "            scene_blend alpha_blend\n            depth_write off\n"
                        << "            texture_unit\n            {\n                texture " << file << "\n"
                        << "                tex_address_mode clamp\n"
                        << (black ? "                colour_op_ex modulate src_texture src_manual 0 0 0\n" : "")
                        << "            }\n        }\n    }\n}\n\n";
                }
            }
            char picture[48];
            std::snprintf(picture, sizeof picture, "00_ginterface/item/%03d", item.id);
            if (!materials.insert(picture).second)
                continue;
            // The slot's picture: one layer for each of the item's pictures,
            // the picture numbered k on pass 2k (the outline, the parts as
            // they are found, the whole item), which the inventory fades in
            // and out; the odd passes between them are drawn clear.
            out << "material " << picture << "\n{\n    technique\n    {\n";
            for (int pass = 0; pass < 2 * item.pictures; ++pass)
                out << "        pass\n        {\n"
                    << "            lighting off\n            depth_check off\n            depth_write off\n"
                    << "            scene_blend alpha_blend\n"
                    << "            texture_unit\n            {\n                texture " << itemTexture(item.id, pass / 2)
                    << "\n                tex_address_mode clamp\n"
                    // A render texture has no mip levels: the slot's picture,
                    // drawn smaller than the texture, would read an empty one.
                    << "                filtering linear linear none\n"
                    << (pass % 2 ? "                alpha_op_ex source1 src_manual src_current 0\n" : "")
                    << "            }\n        }\n";
            out << "    }\n}\n\n";
        }
    return gErrors ? 1 : 0;
}
