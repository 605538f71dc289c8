// meshgen <folder>: writes the demo room's meshes, and the same shapes as the
// plain shapes "00_box.mesh", "00_floor.mesh", "00_column.mesh" and
// "00_ball.mesh" of the generated rooms (their floor a grid of 16 x 16
// cells, so that a lamp over it lights it where its light falls), the
// rooms' ceiling "00_ceiling.mesh", their wall "00_wall.mesh" and the main
// menu's screen "00_menu_screen.mesh", into folder.
//
//   demo_box.mesh     a unit cube (half size 0.5) around the origin
//   demo_floor.mesh   a 10 x 10 floor in the XY plane facing +Z (Z-up world)
//   demo_column.mesh  an octagonal column, radius 0.3, height 3, base at 0
//   demo_ball.mesh    a sphere of radius 0.5
//   00_ceiling.mesh   a unit cube (half size 0.5) around the origin whose
//                     underside (-Z) is a grid of 16 x 16 cells, so that a
//                     lamp under a ceiling lights it where its light falls
//   00_gear.mesh      a cog wheel of unit size in the XY plane facing +Z, in
//                     four sub-meshes: wheel, teeth, hub, marking ring
//   00_lamp.mesh      a lamp of two parts: a stand (sub-mesh 0) under its
//                     bulb (sub-mesh 1, a sphere of radius 0.5), which a
//                     script may light with a material of its own
//   00_tile2.mesh, 00_tile3.mesh, 00_tile4.mesh  a row of two, three or
//                     four unit cubes along X, centred, each a sub-mesh of
//                     its own (a puzzle tile that shows a sign on each)
//   00_chip2.mesh     a chip: two unit cubes side by side along X, centred,
//                     each a sub-mesh of its own (its two signs), on a body
//                     behind them, a slab a little larger than the pair
//                     (sub-mesh 2), whose rim shows round the signs
//   00_tile9.mesh     a panel of three rows of three unit cubes in the XY
//                     plane, centred, each a sub-mesh of its own (a lamp
//                     panel whose lamps a script lights one by one)
//   00_tile30.mesh    a board of five rows of six cells in the XY plane,
//                     centred, 1/6 by 1/5 of its unit square each, each a
//                     sub-mesh of its own (a board whose cells a script
//                     fills or empties one by one)
//   00_machine_lamp.mesh  a machine of two parts: a unit cube (sub-mesh 0)
//                     and a small signal lamp on its top front corner
//                     (sub-mesh 1) that a script lights and darkens
//   04_rubilnik.mesh  a switch of the laser cannon: a unit cube, its case
//                     (sub-mesh 0), and a lamp bulb 0.7 across sunk into
//                     its top (sub-mesh 1), whose picture the game scrolls
//                     to the lamp's colour or to dark
//   04_04_rubilnik.mesh  the lever of a cannon switch at its size: a
//                     handle 22 cm out along +X from the case's side,
//                     set 2 cm into it, with a knob 14 cm across at its end
//   04_04_game_line_fill.mesh  the line puzzle's length gauge: a flat bar
//                     facing +Z, 100 long from its left end at the origin
//                     and 60 high, that the game scales to the length left
//                     (at most 0.69 by 0.055: a bar 69 x 3.3 on the
//                     puzzle's 100 x 76 board) and that shortens towards
//                     that end
//   01_01_game_lamp.mesh  the combination lock's count bar: a flat bar
//                     facing +Z, 3 wide and 44 high from its foot at the
//                     origin, that the game scales in height with the
//                     checks made (0.02 to 0.98)
//   00_screen.mesh    a screen of two parts: a unit cube, its case (sub-mesh
//                     0), and its whole front face at -Y (sub-mesh 1), a
//                     picture standing just proud of the case, upright in
//                     the Z-up world (texture top at +Z), that a script
//                     gives the picture to show
//   00_pillar3.mesh   a pillar of three parts: a unit block (sub-mesh 0), a
//                     band round its top (sub-mesh 1) and a sign plate on
//                     its top face (sub-mesh 2) that a script writes on
//   00_menu_screen.mesh  a 1 x 1 picture in the XZ plane facing -Y, upright
//                     in the Z-up world (texture top at +Z): the menu's
//                     background and the stage behind its characters
//   00_plate.mesh     a 1 x 1 picture in the XY plane facing +Z (texture top
//                     at +Y): a mini-game's board or glow under the camera
//   00_item_plate.mesh  an item's picture: 00_plate.mesh with a back face
//                     that shows the picture the right way round, so that
//                     an item turned in its slot is never seen mirrored
//   00_plate_front.mesh  the same picture a little in front of the front
//                     face (+Z) of a unit cube around the origin: a glow laid
//                     over a box or a row of unit cubes of the same scale,
//                     which a script moves to the box's place
//   00_stool_seat.mesh, 00_stool_leg1.mesh ... 00_stool_leg3.mesh  the
//                     pieces of the stool's item picture, each cut out of
//                     00_plate.mesh where it lies on the picture and mapped
//                     onto it there (tools/common/ItemPieces.h): the item
//                     camera films each piece the player has found
//   01_01_gear.mesh   the gear game's cog wheel at the size the game shows
//                     it, in the four sub-meshes of 00_gear.mesh, its front
//                     mapped flat onto the wheel's picture
//   04_display.mesh   a display of room 04_03 at its size, 60 x 6 x 45 cm on
//                     its base at the origin: its script scales the node
//                     from nothing up to (1, 1, 1), so the size is the mesh's
//   02_03_game_number.mesh  a number wheel's window of location 2's disc
//                     desk: a unit cube whose faces map one tenth of the
//                     digit band that the game scrolls
//   05_01_game_number.mesh  a wheel of location 5's locker lock: the same,
//                     its faces mapping the band's top tenth, which the
//                     lock's scroll (a tenth a digit) brings to the digit
//   05_02_score.mesh  the fish arcade's score: a row of four upright cells,
//                     each a sub-mesh that shows a digit to a camera
//                     looking down -Z
//   02_plahka_svet.mesh  the glowing plate by that desk: a unit cube (sub-mesh
//                     0) with three number cells on its front at -Y
//                     (sub-meshes 1 to 3), each mapping one eighth of the
//                     cells' digit picture; the mesh names the plate's
//                     materials, which the game brightens and scrolls
//   02_03_game_03_tube.mesh  a tube of location 2's tube game, unit long
//                     along +Y round its middle (the axis it turns about
//                     faces the view), a wide flange at its top end
//   02_02_game_letter_00.mesh ... _10.mesh  the pieces of location 2's torn
//                     letter, each flat round its own point and mapped
//                     where it lies on the paper's picture
//                     (tools/common/LetterPieces.h)
//   03_05_game_star.mesh  a star of the star chart of location 3's
//                     library at its size: five points, 10 across, flat in
//                     the XY plane facing +Z; its script sets the node's
//                     scale (about a half), so the size is the mesh's
//   06_02_vertelka.mesh  a dial of room 06_02: a flat drum of unit size
//                     lying on its base (sub-mesh 0, "06_02_vertelka/body")
//                     and a pointer on its top from the middle to the rim
//                     towards +Y (sub-mesh 1, "06_02_vertelka/pointer"), so
//                     that the way a dial turns about Z shows from above
//   06_05_stolbik.mesh  a laser pillar of room 06_05: a unit block (sub-mesh
//                     0, material "06_05_stolbik/body") and its window on
//                     the +X face, with a band over the top's +X edge
//                     (sub-mesh 1, "06_05_stolbik/window"), so that the side
//                     a pillar sends its beam to shows from any view
//   06_05_lazer.mesh  a beam between those pillars at its size, 6 x 6 cm
//                     across and 8 m along +X from the origin: its script
//                     sets the node's X scale to the share of it that
//                     reaches the next pillar
//   06_04_game_lead.mesh  a weight of room 06_04's scales: a square pyramid
//                     cut off at half its width, unit high on its base at
//                     the origin and as wide there, which the game stacks
//                     in a cup by the weights' heights (their scale), so
//                     that each stands on the flat top of the one below:
//                     its body (sub-mesh 0, "06_04_game_lead/body") over a
//                     dark foot (sub-mesh 1, "06_04_game_lead/foot")
//   01_01_pipka.mesh  the gear game's pin, a stud on a washer, squeezed so
//                     that it shows round at the scale the game gives it
//
// The things that people carry, made at their size in centimetres for the
// bone they ride (the figure faces +X, Z up; the origin is where the hand,
// limb or head holds it), since a thing on a bone leaves its node's scale
// behind:
//   00_pistol.mesh    a pistol, 21 cm: slide, grip, trigger guard, muzzle
//   00_rifle.mesh     an assault rifle, 87 cm: stock, receiver, grip, a
//                     curved magazine, handguard and barrel
//   00_arquebus.mesh  a long musket, 100 cm: a wooden stock and a long
//                     barrel with its match holder
//   00_halberd.mesh   a halberd, 138 cm upright: a shaft under an axe blade,
//                     a spike and a hook
//   00_receiver.mesh  a telephone's handset, 22 cm, hanging upright from
//                     the hand: a handle with its ear and mouth cups
//   00_screwdriver.mesh  a screwdriver, 22 cm: a round handle and a thin
//                     shaft with a flat tip
//   00_gadget.mesh    a hand-made device worn on the outside of the right
//                     thigh, 20 cm high: a case with a dial, buttons and an
//                     antenna
//   00_rope_loop.mesh  two turns of rope round a limb along Z, 23 cm across,
//                     with its knot and two loose ends
//   00_gag.mesh       a cloth band round the head at the mouth with its
//                     wad before the mouth and the knot behind
//   00_scroll.mesh    a rolled paper, 30 cm, with the knobs of its rod
//   00_case.mesh      a case hanging from the hand by its handle, 46 x 12 x
//                     34 cm, with its clasps
//   00_folder.mesh    a document folder held by its top edge, 24 x 32 cm,
//                     its papers showing at the side
//
// Things that lie, hang or stand in the rooms of locations 2 and 5, made at
// their size in centimetres (a row may scale them up, so that a find shows
// from across the room):
//   00_key.mesh       an iron key lying flat, 9 cm: its bow round the
//                     origin, the shank along +X and the bit on its -Y
//                     side, 0.8 thick on its base at z 0
//   00_switch.mesh    a light switch on its box, 10 x 14 cm, its back on a
//                     wall at y 0 and its front, a plate with a rocker,
//                     facing +Y
//   00_projector.mesh a film projector on its base at the origin: a body 24
//                     x 28 x 16, its lens ahead along +Y (the front of the
//                     lens 20 from the origin, its axis 8 up) and two reels
//                     over it
//   00_chair.mesh     a chair of four legs and a seat, 40 x 40 x 24, its
//                     origin 35 over the floor (the seat's middle 13 under
//                     it, as a node with the seat and legs under it had it)
//   00_laptop.mesh    a notebook computer open on its base at the origin:
//                     the base 24 x 34 x 2 and its lid standing up at its
//                     +X edge, 2 x 34 x 22, its screen's side towards -X
//   00_cable_break.mesh  a break in a cable that runs along X through the
//                     origin, 40 long: its burnt insulation split open
//                     (sub-mesh 0, "00_cable_break/char") and the bare
//                     copper strands fanning out of the split (sub-mesh 1,
//                     "00_cable_break/copper")
// The small things of location 3's manor that lie about its rooms, made at
// their size in centimetres, each resting on the origin (its underside at
// z = 0), so that a room's table sets it on a floor, a table or a shelf by
// its place alone:
//   00_key_side.mesh  a key lying on its side, 16 cm along X round the
//                     origin: its bow a ring at -X, the shaft, the bit at +X
//   00_wire.mesh      a coil of wire lying flat, 16 cm across and 4 high:
//                     four turns wound one on the other and a loose end
//                     out along +X
//   00_vase.mesh      a vase on its foot, 30 cm high and 17 across its belly
//   00_statuette.mesh a statuette on its round base, 22 cm high
//   00_lens.mesh      a lens in its ring lying flat, 12 cm across
//   00_brooch.mesh    a brooch lying flat, 9 x 7 cm: its setting round a
//                     domed stone
//   00_card.mesh      a magnetic card, 8.6 x 5.4 cm, propped on its long
//                     edge (along Y through the origin) and leaning back
//                     from its face, which looks along +X and a little up:
//                     the white card (sub-mesh 0, "00_card/body") and its
//                     dark stripe along the face's top (sub-mesh 1,
//                     "00_card/stripe"), so that it shows across a room
//                     from eye height where a card lying flat is a line
// Location 2's finds, made at their size in centimetres, each on the origin
// (its underside at z = 0) with its face looking along +X, so that a room's
// table turns that face to the camera that the player looks for it from:
//   00_l2_disc.mesh   a compact disc in its paper sleeve, 12.5 cm square,
//                     propped on its lower edge (along Y) and leaning back
//                     15 degrees from its face, its foot and top evenly
//                     round the origin: the white sleeve and the disc's
//                     clear hub (sub-mesh 0, "00_l2_disc/sleeve") and the
//                     silver disc that shows in the sleeve's round window
//                     (sub-mesh 1, "00_l2_disc/disc")
//   00_l2_battery.mesh  a torch battery standing on its flat end, 6.1 high
//                     and 3.4 across: its body in its coloured wrapper
//                     (sub-mesh 0, "00_l2_battery/body") and the bare metal
//                     of its top with the button and of its foot (sub-mesh
//                     1, "00_l2_battery/metal")
//   00_l2_torch.mesh  the professor's torch lying on its side along Y, 18
//                     long: its red barrel from the tail (-Y) with its
//                     switch (sub-mesh 0, "00_l2_torch/body") and the
//                     metal head 4.8 across round its glass at +Y, which
//                     rests on the floor as the tail does (sub-mesh 1,
//                     "00_l2_torch/head")
//   00_l2_glove.mesh  a thick cloth glove lying flat on its palm, its fingers
//                     along +Y, 25 long from its cuff to its longest
//                     finger and 2.5 thick, the thumb out towards +X
//   00_l2_bulb.mesh   a light bulb standing on its cap, 10 high and 6.8
//                     across: its glass and neck (sub-mesh 0,
//                     "00_l2_bulb/glass") and its metal screw cap (sub-mesh
//                     1, "00_l2_bulb/cap")
//   00_l2_tape.mesh   a roll of insulating tape standing on its rim, 10
//                     across and 2 wide, its sides facing along X: the
//                     dark tape (sub-mesh 0, "00_l2_tape/tape") and the
//                     card core in its middle (sub-mesh 1, "00_l2_tape/core")
//   00_l2_shard.mesh  a shard of the artefact, a broken piece of an old
//                     bronze plaque 9 wide and 8 high and 1.2 thick, propped
//                     on its broken lower edge and leaning back 15 degrees
//                     as the disc does: its green-patinated bronze (sub-mesh
//                     0, "00_l2_shard/bronze") and the gilt chevron inlaid
//                     in its face (sub-mesh 1, "00_l2_shard/inlay")
// Location 2's furnishings that its hot spots stand for, each filling the
// unit box round the origin, its face towards -Y, so that a room's row
// scales it to the thing and turns that face into the room.  Its door,
// drawer and picture are location 3's (below), standing in the XZ plane, in
// materials of their own:
//   00_l2h_door.mesh  a cupboard's door: its two panels with the rails and
//                     stiles round them (sub-mesh 0, "00_l2h_door/leaf")
//                     and the knob by its +X edge (sub-mesh 1,
//                     "00_l2h_door/handle")
//   00_l2h_drawer.mesh  a drawer's front with its raised field (sub-mesh 0,
//                     "00_l2h_drawer/front") and the handle across its
//                     middle (sub-mesh 1, "00_l2h_drawer/handle")
//   00_l2h_frame.mesh  a picture in its frame: the frame, a tenth of the
//                     picture's breadth and height wide (sub-mesh 0,
//                     "00_l2h_frame/frame"), the sky of the painting a little
//                     within it (sub-mesh 1, "00_l2h_frame/sky") and the
//                     green land under it (sub-mesh 2, "00_l2h_frame/land")
//   00_l2h_window.mesh  a window: its frame and the cross of its bars
//                     (sub-mesh 0, "00_l2h_window/frame") and the night
//                     outside through its panes, set back in the frame
//                     (sub-mesh 1, "00_l2h_window/glass")
// Location 6's people where they wait, made at their size in centimetres:
//   00_man_seated.mesh  a man sitting on a seat 42 high, facing -X, his
//                     origin on the floor under the seat's middle, 135
//                     high to the top of his head: his jacket (sub-mesh 0,
//                     "00_man_seated/jacket"), his trousers and shoes
//                     (sub-mesh 1, "00_man_seated/trousers") and his head
//                     and hands (sub-mesh 2, "00_man_seated/skin")
// Location 1's finds, of its yard:
//   00_coin.mesh      a coin of unit size round the origin, 1 across and
//                     0.12 thick in the XY plane facing +Z, a raised rim on
//                     either face: a row's scale is its breadth and its place
//                     the coin's middle, whatever way it lies or leans
//   00_cog.mesh       a spare cog wheel of the generator lying flat, 24 cm
//                     across its fourteen teeth, on its base at the origin:
//                     a wheel 3 thick and its hub, 7 across, 5 high
//   00_ladder.mesh    a wooden ladder lying flat round the origin, 220 cm
//                     along X and 44 wide: two rails 6 x 4 and eight rungs
//                     between them, 3 thick, its underside at z -2
//   00_crowbar.mesh   a crowbar lying on its side, 62 cm along X round the
//                     origin, 2.4 thick: its chisel end flat at -X and its
//                     claw curling up at +X, 9 high
// The settings of location 7's story scenes, the temple court, the
// conquistadors' camp and the old island.  Those that stand where a box
// stood fill the unit box around the origin as the box did (half size 0.5,
// their foot at z -0.5), so that a row's scale is their size and its place
// their middle:
//   07_step_pyramid.mesh  a temple's step pyramid: five tiers, a stair up
//                     the -Y face and a shrine on top with its dark door
//                     (sub-meshes "07_step_pyramid/stone", "/door")
//   07_tent.mesh      a ridge tent of canvas, its ridge along Y, its front
//                     at -Y open in a triangle with the flaps tied back
//                     ("07_tent/canvas", "/inside", the darker inner side
//                     seen through the door, "/poles")
//   07_barrel.mesh    a barrel standing, bellied, with its iron hoops
//                     ("07_barrel/wood", "/hoops")
//   07_drum.mesh      a soldier's drum standing on a head: its shell, the
//                     two heads and the cords laced between the hoops
//                     ("07_drum/shell", "/head")
//   07_flag.mesh      a flag in the XZ plane, its hoist at -X, blowing
//                     out in folds along Y, in three stripes ("07_flag/red",
//                     "/gold")
//   07_bush.mesh      a bush, a clump of leafy balls
//   07_rock.mesh      a rough stone, flat where it lies
//   07_campfire.mesh  a camp fire: its ring of stones, the logs crossed
//                     over the embers and the flames ("07_campfire/stones",
//                     "/logs", "/flames", the flames a glow of their own)
//   07_altar.mesh     a stone altar: a foot, its block and a wider slab
// Those that stand on the ground, made at their size in centimetres on the
// origin (the ground's level; their trunks reach 30 under it, for a place a
// little over the ground):
//   07_palm.mesh      a palm 7 m high, its trunk leaning towards +X under a
//                     crown of nine drooping fronds and its nuts
//                     ("07_palm/trunk", "/fronds")
//   07_tree.mesh      a leafy tree 6 m high, a trunk and its round crown
//                     ("07_tree/trunk", "/crown")
// And two made at their size round their middle, as the boxes they replaced:
//   07_banner.mesh    a banner on its pole 3 m high (from z -150): a
//                     crossbar out along +X at the top and the cloth,
//                     70 x 95 cm, hanging from it with a swallow tail
//                     ("07_banner/pole", "/cloth")
//   07_cannon.mesh    a cannon on its carriage, 150 long with its muzzle
//                     towards +X, its foot at z -30 (the wheels' rims a
//                     little lower), the wheels either side along Y
//                     ("07_cannon/barrel", "/carriage")
//   00_bird.mesh      a bird figure on its round base, 14 cm from its
//                     raised tail to its beak along +X and 11 high
//   00_syringe.mesh   an old syringe lying on its side, 18 cm along X round
//                     the origin and 3 thick: the plunger at -X, the
//                     needle at +X
//   00_bolt.mesh      a bolt's hexagonal head on its washer, 3.2 cm across
//                     and 1.5 high along Z from its back at the origin
// Location 5's finds, each propped on its lowest edge (along Y through the
// origin) and leaning back from its face, which looks along +X and a little
// up, so that it shows across a room from eye height:
//   00_star_piece.mesh  a star-shaped piece, 20 cm across its points and
//                     1.5 thick, standing on two of its points
//   00_coin_rim.mesh      a coin, 4 cm across and 0.3 thick, on its rim
//   00_oiler.mesh     an oil can on its round foot, 8 cm across and 7 high,
//                     its spout rising towards +X to 17 cm
//   00_axe.mesh       an axe lying on its side, 60 cm along X round the
//                     origin and 3 thick: the wooden handle (sub-mesh 0,
//                     "00_axe/handle") and the iron head at +X, its blade
//                     towards -Y (sub-mesh 1, "00_axe/head")
//   00_knife.mesh     a knife lying flat, 26 cm along X round the origin:
//                     the handle at -X (sub-mesh 0, "00_knife/handle") and
//                     the steel blade at +X, its edge towards -Y (sub-mesh
//                     1, "00_knife/blade")
//   00_book.mesh      a bound journal lying shut, 15 x 21 x 3 cm: its
//                     leather covers and spine at -X (sub-mesh 0,
//                     "00_book/cover") and the edges of its pages between
//                     them (sub-mesh 1, "00_book/pages")
//   00_candlestick.mesh  a candlestick on its round foot, 10 cm across,
//                     with its drip pan at 14 cm (sub-mesh 0,
//                     "00_candlestick/brass") and the candle in it up to
//                     26 cm (sub-mesh 1, "00_candlestick/candle")
//   00_tape.mesh      a roll of insulating tape lying flat, 9 cm across and
//                     2 high
//   00_scissors.mesh  a pair of scissors lying flat and shut, 18 cm along X
//                     round the origin: the finger rings at -X, the points
//                     at +X
// The finds of location 6's temple, made at their size and resting on the
// origin as those of location 3 do:
//   00_star_key.mesh  a star key, 32 cm long, propped on its edge as the
//                     card is (its face along +X, leaning back): the star
//                     of its bow, 18 cm across, at -Y, the shank along Y
//                     and the bit at +Y reaching down to the ground
//   00_symbol_key.mesh  a symbol key as the star key stands, its bow a
//                     lozenge 16 cm high with its symbol raised on its
//                     face, a ring round a cross
//   00_dragon_key.mesh  a dragon key as the star key stands, its bow a
//                     dragon's head 16 cm high, horns up, jaws open
//   00_crystal.mesh   a cluster of three six-sided crystals on the ground,
//                     the tallest 12 cm
//   00_pyramid.mesh   a small stone pyramid on its square base, 14 cm
//                     across and 14 cm high
//   00_diamond.mesh   an idol's eye's diamond lying on its table, point
//                     up, 12 cm across its girdle and 9 cm high
// Location 5's single finds, at their size in centimetres, each resting on
// the origin (its underside at z = 0) with its length along X:
//   00_side_cap.mesh  a side cap lying on its rim, 26 x 8 x 9
//   00_folded.mesh    a garment folded on a shelf, 28 x 22 x 6, its fold
//                     at +X
//   00_jacket.mesh    a jacket hanging from a hook at the origin, its back
//                     on a wall at y 0 and its front towards -Y, 56 across
//                     its sleeves and 66 long
//   00_photo.mesh     a photograph, 15 x 10 cm, propped on its long edge
//                     (along Y) and leaning back from its face, which looks
//                     along +X: its white border (sub-mesh 0,
//                     "00_photo/border") and the picture (sub-mesh 1,
//                     "00_photo/picture")
//   00_drill.mesh     a drill standing on its battery, 24 x 7 x 22, its
//                     bit at +X
//   00_saw.mesh       a hand saw lying flat, 64 cm: the handle at -X, the
//                     blade's teeth along -Y
//   00_cutters.mesh   wire cutters lying, 20 cm: the jaws at +X, the
//                     handles spread towards -X
//   00_hammer.mesh    a hammer lying, its handle 30 cm along X and its
//                     head across it at +X
// Location 4's finds of its cellars, made at their size in centimetres,
// each resting on the origin (its underside at z = 0):
//   00_snake_piece.mesh  a piece of the bronze snake figure lying flat: a
//                     length of its body 22 cm along X in an S bend, 4.4
//                     cm thick, broken off at both ends
//   00_sword.mesh     a short bronze sword lying flat, 62 cm along X: the
//                     blade towards +X from the cross guard at the origin,
//                     the grip and pommel towards -X
//   00_shield.mesh    a round shield lying on its back, 30 cm across: its
//                     board, its rim and the boss in its middle
//   00_helmet.mesh    a small round helmet standing on its rim, 16 cm
//                     across and 11 high: the low bowl, its band, a crest
//                     from front to back along X and a nose guard at +X
//   00_glass_shard.mesh  a piece of a stained-glass window, 18 cm wide and
//                     14 high, 0.6 thick, of five uneven sides, propped on
//                     its long lower edge (along Y through the origin) and
//                     leaning back from its face, which looks along +X and
//                     a little up, as the magnetic card does
//   00_power_unit.mesh  a power unit of the generator lying on its base,
//                     20 x 12 x 10 cm along X, Y and Z: its case, a grip
//                     along its top and two terminals at its ends
//   00_crystal_prism.mesh   a crystal lying on its side, 15 cm along X: a prism
//                     of six faces 6 cm across with a point at +X and its
//                     broken base at -X (x = -5), one face down on z = 0
// Location 4: footprints, test tubes, darts, made at their size in
// centimetres, each resting on the origin (its underside at z = 0):
//   00_l4f_footprint.mesh  a boot's print lying flat, 28 cm along X (its toe
//                     at +X) and 10.2 across, 0.3 thick: the sole and the
//                     heel apart, dark on the floor
//   00_l4f_tube.mesh  a stoppered test tube lying along X, 15 cm and 1.8
//                     across, its mouth at +X: the glass at its mouth and
//                     its lip (sub-mesh 0, "00_l4f_tube/glass"), the blue
//                     liquid that fills the rest of it to its round bottom
//                     (sub-mesh 1, "00_l4f_tube/liquid") and the cork in its
//                     mouth (sub-mesh 2, "00_l4f_tube/cork"); its lip on
//                     the ground
//   00_l4f_tube_green.mesh  the same tube with the mixer's green liquid
//                     (sub-mesh 1, "00_l4f_tube_green/liquid")
//   00_l4f_dart.mesh  a dart lying along X, 16 cm, its point at +X: the
//                     metal barrel and point (sub-mesh 0, "00_l4f_dart/
//                     metal") and the shaft with its four flights crossed
//                     up, down and to the sides (sub-mesh 1,
//                     "00_l4f_dart/flights"), resting on its lower flight
// Location 4: single finds, made at their size in centimetres, each on the
// origin (its underside at z = 0), posed as it lies or stands where it is
// found, so that a row turns it about Z alone:
//   00_l4s_spade.mesh  a spade lying flat, 104 cm along X round the
//                     origin: its wooden shaft with the cross grip at -X
//                     (sub-mesh 0, "00_l4s_spade/shaft") and the iron
//                     blade, 20 wide, flat on the ground at +X with its
//                     socket round the shaft (sub-mesh 1,
//                     "00_l4s_spade/blade")
//   00_l4s_knight.mesh  a knight's figure in armour standing on the origin,
//                     facing +X, 40 deep and 54 wide at the shoulders:
//                     his legs to 46 cm, the tassets, the breastplate up
//                     to his shoulders at 92, the arms down his sides and
//                     his head, which a helmet 28 across covers, up to 110
//   00_l4s_key.mesh   a large old key, 44 cm along Y round the origin,
//                     propped on its edge and leaning back 15 degrees from
//                     its face, which looks along +X and a little up: the
//                     bow a ring 16 across at -Y, the shaft and the bit at
//                     +Y, on whose foot and the bow's rim it rests
//   00_l4s_cassette.mesh  a video cassette lying flat, 18.7 x 10.2 x 2.5
//                     cm, its long side along Y and its spine towards +X:
//                     the black shell with its two reel windows on top
//                     (sub-mesh 0, "00_l4s_cassette/shell") and the white
//                     label on the spine and the top (sub-mesh 1,
//                     "00_l4s_cassette/label")
// Locations 5, 6 and 2: last single finds, made at their size in
// centimetres, each resting on the origin (its underside at z = 0):
//   00_l56_key.mesh   a door key, 30 cm long, propped on its edge as the
//                     temple's keys are (its face along +X, leaning back):
//                     a round bow 14 across at -Y, the shank along Y and
//                     the bit at +Y reaching down to the ground
//   00_l56_glue.mesh  a tube of glue standing on its cap, 15 cm high and
//                     3 thick: its metal tube, crimped flat at the top
//                     with the crimp's face along X (sub-mesh 0,
//                     "00_l56_glue/tube"), and the screw cap on its
//                     nozzle at the foot (sub-mesh 1, "00_l56_glue/cap")
// Location 3's hot spots' things, each filling the unit box round the
// origin (half size 0.5) as the plain box does, so that a row's scale gives
// its size, their parts on materials of their own:
//   00_l3h_door.mesh  a cupboard's door in the XZ plane: its two panels, the
//                     rails and stiles round them, flush, a brass knob by its
//                     +X edge on either face, standing 0.3 of the leaf's
//                     thickness proud of it ("00_l3h_door/leaf", "/frame",
//                     "/knob"); 00_l3h_door_x.mesh the same turned into
//                     the YZ plane
//   00_l3h_drawer.mesh  a drawer's front with its raised field and a brass
//                     handle on either face ("00_l3h_drawer/front" and the
//                     door's knob); _x turned as the door's
//   00_l3h_picture.mesh  a picture: its gilt frame round the canvas, its
//                     sky over its land ("00_l3h_picture/frame", "/sky",
//                     "/land"); _x turned
//   00_l3h_keypad_x.mesh  a code panel in the YZ plane, its plate and nine
//                     keys ("00_l3h_keypad/plate", "/keys")
//   00_l3h_table.mesh a small table, its top on four legs
//   00_l3h_trolley.mesh  a serving trolley: its top and lower shelf on four
//                     legs ("00_l3h_trolley/wood") and their wheels
//                     ("/wheels")
//   00_l3h_dish.mesh  a deep round dish on its low foot, its rim rolled
//   00_l3h_jug.mesh   a jug round Z, its handle at +X
//   00_l3h_antlers.mesh  a stag's antlers on their board, its back at +Y
//                     ("00_l3h_antlers/board", "/horn")
//   00_l3h_telescope.mesh  a telescope's tube along X, its objective at +X
//   00_l3h_fire.mesh  a fire on a hearth: logs crossed on the floor and
//                     the flames over them ("00_l3h_fire/logs", "/flames")
//   00_l3h_books.mesh five books standing in a row, their spines towards
//                     -Y, in two bindings ("00_l3h_books/red", "/green")
//   00_l3h_glass.mesh a stemmed glass on its foot
//   00_l3h_reader.mesh  a card reader, its back at +X: its box, the slot
//                     and the lamp on its face ("00_l3h_reader/body",
//                     "/slot", "/lamp")
// Location 6's temple:
//   06_bones.mesh     bones on the floor, 45 cm across in the XY plane on
//                     Z = 0: a skull on its side by two long bones
//   06_skull.mesh     a skull of unit height around the origin facing -Y
//   06_balance.mesh   a small balance 40 cm across along Y, 26 high, its
//                     foot on Z = 0
// The rooms' walls:
//   00_wall.mesh      a unit cube (half size 0.5) around the origin whose
//                     sides are grids, 16 cells along X and Y by 5 up Z,
//                     and whose underside (-Z) is a grid of 8 x 8, so that
//                     a lamp beside a wall (or under a piece that stands as
//                     a ceiling) lights it where its light falls
//
// The plain shapes name "BaseWhite": the entities that show them, in the
// demo room and in the generated rooms, name their own materials where they
// want another look, and the menu's screen is always given the material of
// what it shows.  A mesh that keeps a material of its own names it in its
// sub-meshes' list below.  A material that OGRE does not know while the
// mesh is built would be replaced by "BaseWhite" with only a log line, so
// meshgen stops on one.  No render system is needed: the geometry is built
// with a ManualObject in system memory and serialised.
#include "../common/ItemPieces.h"
#include "../common/LetterPieces.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{
typedef std::function<void(Ogre::ManualObject*)> Builder;

// A quad a b c d, its texture's top (v0) along d c and its bottom (v1)
// along a b.
void quad(Ogre::ManualObject* m, const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c,
          const Ogre::Vector3& d, const Ogre::Vector3& normal, float v0 = 0.0f, float v1 = 1.0f)
{
    const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
    const Ogre::Vector3 corners[4] = {a, b, c, d};
    const Ogre::Vector2 uv[4] = {{0, v1}, {1, v1}, {1, v0}, {0, v0}};
    for (int i = 0; i < 4; ++i)
    {
        m->position(corners[i]);
        m->normal(normal);
        m->textureCoord(uv[i]);
    }
    m->triangle(base, base + 1, base + 2);
    m->triangle(base, base + 2, base + 3);
}

// A box of the given size around centre, turned by q, one face a quad.
void turnedBox(Ogre::ManualObject* m, const Ogre::Vector3& centre, const Ogre::Vector3& size, const Ogre::Quaternion& q)
{
    const Ogre::Vector3 normals[6] = {Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Y,
                                      Ogre::Vector3::NEGATIVE_UNIT_Y, Ogre::Vector3::UNIT_Z,
                                      Ogre::Vector3::NEGATIVE_UNIT_Z};
    for (const Ogre::Vector3& n : normals)
    {
        const Ogre::Vector3 u = n.perpendicular();
        const Ogre::Vector3 v = n.crossProduct(u);
        auto at = [&](const Ogre::Vector3& corner) { return centre + q * (corner * 0.5f * size); };
        quad(m, at(n - u - v), at(n + u - v), at(n + u + v), at(n - u + v), q * n);
    }
}

// The quad a b c d (as quad() takes it) as a grid of cells quads along a b
// by rows along a d, its picture spanning the whole.  The fixed-function
// pipeline lights a face at its corners alone: a lamp over the middle of a
// room's one-quad floor, under its ceiling or beside its wall reaches their
// far corners at a slant and lights none of them where it hangs; the grid's
// corners catch its light where it falls.
void grid(Ogre::ManualObject* m, const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& d,
          const Ogre::Vector3& normal, int cells, int rows)
{
    const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cells; ++i)
        {
            const float s = static_cast<float>(i) / static_cast<float>(cells);
            const float t = static_cast<float>(j) / static_cast<float>(rows);
            m->position(a + (b - a) * s + (d - a) * t);
            m->normal(normal);
            m->textureCoord(s, 1.0f - t);
        }
    const Ogre::uint32 row = static_cast<Ogre::uint32>(cells + 1);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cells; ++i)
        {
            const Ogre::uint32 p = base + static_cast<Ogre::uint32>(j) * row + static_cast<Ogre::uint32>(i);
            m->triangle(p, p + 1, p + row + 1);
            m->triangle(p, p + row + 1, p + row);
        }
}

// A unit box around the origin whose underside (-Z) is a grid: a ceiling.
void buildCeiling(Ogre::ManualObject* m)
{
    const Ogre::Vector3 sides[5] = {Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Y,
                                    Ogre::Vector3::NEGATIVE_UNIT_Y, Ogre::Vector3::UNIT_Z};
    for (const Ogre::Vector3& n : sides)
    {
        const Ogre::Vector3 u = n.perpendicular(), v = n.crossProduct(u);
        quad(m, (n - u - v) * 0.5f, (n + u - v) * 0.5f, (n + u + v) * 0.5f, (n - u + v) * 0.5f, n);
    }
    const Ogre::Vector3 n = Ogre::Vector3::NEGATIVE_UNIT_Z;
    const Ogre::Vector3 u = n.perpendicular(), v = n.crossProduct(u);
    grid(m, (n - u - v) * 0.5f, (n + u - v) * 0.5f, (n - u + v) * 0.5f, n, 16, 16);
}

// An axis-aligned box of the given size around centre.
void box(Ogre::ManualObject* m, const Ogre::Vector3& centre, const Ogre::Vector3& size)
{
    turnedBox(m, centre, size, Ogre::Quaternion::IDENTITY);
}

Ogre::Quaternion aboutY(float degrees)
{
    return Ogre::Quaternion(Ogre::Degree(degrees), Ogre::Vector3::UNIT_Y);
}

// A closed round rod from one point to another.
void rod(Ogre::ManualObject* m, const Ogre::Vector3& from, const Ogre::Vector3& to, float radius, int sides = 10)
{
    const Ogre::Vector3 axis = (to - from).normalisedCopy();
    const Ogre::Vector3 u = axis.perpendicular(), v = axis.crossProduct(u);
    auto round = [&](int i) {
        const float a = Ogre::Math::TWO_PI * static_cast<float>(i) / static_cast<float>(sides);
        return u * std::cos(a) + v * std::sin(a);
    };
    for (int i = 0; i < sides; ++i)
    {
        const Ogre::Vector3 d0 = round(i), d1 = round(i + 1);
        quad(m, from + d0 * radius, from + d1 * radius, to + d1 * radius, to + d0 * radius,
             (d0 + d1).normalisedCopy());
        for (int end = 0; end < 2; ++end)
        {
            const Ogre::Vector3 centre = end ? to : from, normal = end ? axis : -axis;
            const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
            for (const Ogre::Vector3& p : {centre, centre + d0 * radius, centre + d1 * radius})
            {
                m->position(p);
                m->normal(normal);
                m->textureCoord(0.5f, 0.5f);
            }
            if (end)
                m->triangle(base, base + 1, base + 2);
            else
                m->triangle(base, base + 2, base + 1);
        }
    }
}

// A ring of rope round the Z axis: an ellipse of radii rx, ry at height z,
// of a rope of the given thickness, as rods from point to point.
void ring(Ogre::ManualObject* m, float rx, float ry, float z, float thickness)
{
    const int steps = 16;
    for (int i = 0; i < steps; ++i)
    {
        const float a0 = Ogre::Math::TWO_PI * i / steps, a1 = Ogre::Math::TWO_PI * (i + 1) / steps;
        rod(m, Ogre::Vector3(rx * std::cos(a0), ry * std::sin(a0), z), Ogre::Vector3(rx * std::cos(a1), ry * std::sin(a1), z),
            thickness * 0.5f, 6);
    }
}

// A pistol held by its grip, its muzzle ahead along +X.
void buildPistol(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(6.5f, 0, 2.6f), Ogre::Vector3(20.0f, 2.8f, 4.0f));        // slide
    turnedBox(m, Ogre::Vector3(-1.5f, 0, -4.2f), Ogre::Vector3(3.4f, 2.6f, 10.5f), aboutY(-18)); // grip
    box(m, Ogre::Vector3(3.8f, 0, -1.4f), Ogre::Vector3(5.0f, 1.2f, 0.8f));        // guard's bottom
    box(m, Ogre::Vector3(6.0f, 0, -0.2f), Ogre::Vector3(0.8f, 1.2f, 2.4f));        // guard's front
    rod(m, Ogre::Vector3(16.5f, 0, 3.0f), Ogre::Vector3(17.8f, 0, 3.0f), 0.8f);    // muzzle
    box(m, Ogre::Vector3(15.5f, 0, 4.8f), Ogre::Vector3(0.8f, 0.6f, 0.8f));        // front sight
}

// An assault rifle held by its pistol grip, its barrel ahead along +X.
void buildRifle(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(9.0f, 0, 2.0f), Ogre::Vector3(26.0f, 4.0f, 7.0f));                     // receiver
    turnedBox(m, Ogre::Vector3(-12.0f, 0, 0.0f), Ogre::Vector3(24.0f, 3.6f, 6.5f), aboutY(-8)); // stock
    box(m, Ogre::Vector3(-23.0f, 0, -1.2f), Ogre::Vector3(2.0f, 4.0f, 12.0f));                  // butt plate
    turnedBox(m, Ogre::Vector3(-0.5f, 0, -4.5f), Ogre::Vector3(3.0f, 3.2f, 9.0f), aboutY(-15)); // grip
    turnedBox(m, Ogre::Vector3(15.0f, 0, -7.0f), Ogre::Vector3(5.0f, 2.6f, 12.0f), aboutY(20)); // magazine
    turnedBox(m, Ogre::Vector3(19.0f, 0, -13.5f), Ogre::Vector3(5.0f, 2.6f, 5.0f), aboutY(40));  // its curve
    box(m, Ogre::Vector3(29.0f, 0, 2.5f), Ogre::Vector3(14.0f, 4.6f, 5.0f));                    // handguard
    rod(m, Ogre::Vector3(22.0f, 0, 3.5f), Ogre::Vector3(62.0f, 0, 3.5f), 1.1f);                  // barrel
    rod(m, Ogre::Vector3(36.0f, 0, 6.2f), Ogre::Vector3(48.0f, 0, 6.2f), 0.8f);                  // gas tube
    box(m, Ogre::Vector3(57.0f, 0, 6.0f), Ogre::Vector3(1.2f, 0.8f, 4.0f));                     // front sight
}

// A long musket held at its lock, the barrel ahead along +X.
void buildArquebus(Ogre::ManualObject* m)
{
    turnedBox(m, Ogre::Vector3(-12.0f, 0, -2.5f), Ogre::Vector3(30.0f, 4.0f, 7.0f), aboutY(-10)); // butt
    box(m, Ogre::Vector3(18.0f, 0, 0.5f), Ogre::Vector3(36.0f, 3.6f, 4.0f));                      // fore stock
    rod(m, Ogre::Vector3(0.0f, 0, 3.0f), Ogre::Vector3(72.0f, 0, 3.0f), 1.3f);                     // barrel
    rod(m, Ogre::Vector3(71.0f, 0, 3.0f), Ogre::Vector3(73.0f, 0, 3.0f), 1.8f);                    // muzzle
    turnedBox(m, Ogre::Vector3(0.0f, -2.4f, 4.0f), Ogre::Vector3(1.0f, 0.8f, 6.0f), aboutY(30));   // match holder
}

// A halberd held upright by its shaft: a spike on top, an axe blade ahead
// (+X) and a hook behind.
void buildHalberd(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(0, 0, -40.0f), Ogre::Vector3(0, 0, 80.0f), 1.6f, 8);               // shaft
    box(m, Ogre::Vector3(0, 0, 89.0f), Ogre::Vector3(1.6f, 1.6f, 18.0f));                   // spike
    box(m, Ogre::Vector3(8.0f, 0, 76.0f), Ogre::Vector3(14.0f, 0.8f, 18.0f));               // blade
    box(m, Ogre::Vector3(15.0f, 0, 76.0f), Ogre::Vector3(2.0f, 0.8f, 24.0f));               // its edge
    turnedBox(m, Ogre::Vector3(-6.0f, 0, 78.0f), Ogre::Vector3(12.0f, 0.8f, 3.0f), aboutY(25)); // hook
}

// A telephone's handset hanging upright from the hand that holds it near
// its top, its cups towards +Y.
void buildReceiver(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, -6.0f), Ogre::Vector3(4.0f, 3.0f, 18.0f));
    rod(m, Ogre::Vector3(0, 0.5f, 2.5f), Ogre::Vector3(0, 5.0f, 2.5f), 3.2f, 12);    // ear cup
    rod(m, Ogre::Vector3(0, 0.5f, -14.5f), Ogre::Vector3(0, 5.0f, -14.5f), 3.0f, 12); // mouth cup
}

// A screwdriver held by its handle, the blade ahead along +X.
void buildScrewdriver(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-5.0f, 0, 0), Ogre::Vector3(5.0f, 0, 0), 1.6f, 8);   // handle
    rod(m, Ogre::Vector3(5.0f, 0, 0), Ogre::Vector3(6.2f, 0, 0), 0.9f, 8);    // ferrule
    rod(m, Ogre::Vector3(6.2f, 0, 0), Ogre::Vector3(16.5f, 0, 0), 0.35f, 6);  // shaft
    box(m, Ogre::Vector3(16.8f, 0, 0), Ogre::Vector3(1.2f, 1.0f, 0.2f));      // flat tip
}

// A home-made device on the outside (-Y) of the right thigh.
void buildGadget(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, -9.0f, 0), Ogre::Vector3(14.0f, 5.0f, 18.0f));            // case
    rod(m, Ogre::Vector3(-2.0f, -11.5f, 3.0f), Ogre::Vector3(-2.0f, -12.8f, 3.0f), 3.5f, 12); // dial
    box(m, Ogre::Vector3(-2.0f, -13.0f, 4.5f), Ogre::Vector3(0.6f, 0.4f, 3.0f));      // its pointer
    for (int k = 0; k < 3; ++k)                                                         // buttons
        box(m, Ogre::Vector3(-4.0f + 4.0f * k, -11.9f, -5.0f), Ogre::Vector3(2.0f, 0.9f, 2.0f));
    rod(m, Ogre::Vector3(4.5f, -9.0f, 9.0f), Ogre::Vector3(4.5f, -9.0f, 24.0f), 0.4f, 6); // antenna
    rod(m, Ogre::Vector3(4.5f, -9.0f, 24.0f), Ogre::Vector3(4.5f, -9.0f, 25.6f), 0.9f, 8);
    box(m, Ogre::Vector3(0, -5.5f, 0), Ogre::Vector3(3.0f, 2.0f, 10.0f));             // clip
}

// Two turns of rope round a limb along Z, their knot on the outside and the
// ends hanging from it.
void buildRopeLoop(Ogre::ManualObject* m)
{
    ring(m, 10.0f, 10.0f, -1.6f, 2.2f);
    ring(m, 10.0f, 10.0f, 1.6f, 2.2f);
    box(m, Ogre::Vector3(10.5f, 0, 0), Ogre::Vector3(4.0f, 4.0f, 5.0f));
    rod(m, Ogre::Vector3(11.0f, 1.0f, -2.0f), Ogre::Vector3(12.5f, 3.0f, -9.0f), 1.0f, 6);
    rod(m, Ogre::Vector3(11.0f, -1.0f, -2.0f), Ogre::Vector3(13.0f, -2.5f, -8.0f), 1.0f, 6);
}

// A gag: a band round the head at the mouth (10 cm under the head's point,
// which stands 10 cm over the chin), the wad before the mouth (+X) and the
// knot behind with its ends.
void buildGag(Ogre::ManualObject* m)
{
    ring(m, 12.0f, 10.5f, -9.0f, 2.6f);
    rod(m, Ogre::Vector3(11.0f, 0, -9.0f), Ogre::Vector3(14.5f, 0, -9.0f), 3.2f, 10);
    box(m, Ogre::Vector3(-12.5f, 0, -9.0f), Ogre::Vector3(3.0f, 4.0f, 4.0f));
    rod(m, Ogre::Vector3(-13.0f, 1.0f, -10.0f), Ogre::Vector3(-15.0f, 2.5f, -19.0f), 1.2f, 6);
    rod(m, Ogre::Vector3(-13.0f, -1.0f, -10.0f), Ogre::Vector3(-14.5f, -2.0f, -18.0f), 1.2f, 6);
}

// A rolled paper held in the middle, pointing ahead (along X).
void buildScroll(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-12.5f, 0, 0), Ogre::Vector3(12.5f, 0, 0), 2.5f, 12);
    rod(m, Ogre::Vector3(-15.0f, 0, 0), Ogre::Vector3(-12.5f, 0, 0), 1.2f, 8);
    rod(m, Ogre::Vector3(12.5f, 0, 0), Ogre::Vector3(15.0f, 0, 0), 1.2f, 8);
}

// A case hanging by its handle from the hand, its length along X.
void buildCase(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, -21.0f), Ogre::Vector3(46.0f, 12.0f, 34.0f));   // body
    box(m, Ogre::Vector3(0, 0, -14.0f), Ogre::Vector3(46.6f, 12.6f, 1.2f));    // the lid's seam
    rod(m, Ogre::Vector3(-6.0f, 0, -4.0f), Ogre::Vector3(-6.0f, 0, 0), 0.8f, 6); // handle's posts
    rod(m, Ogre::Vector3(6.0f, 0, -4.0f), Ogre::Vector3(6.0f, 0, 0), 0.8f, 6);
    rod(m, Ogre::Vector3(-6.0f, 0, 0), Ogre::Vector3(6.0f, 0, 0), 1.1f, 8);      // its grip
    for (const float x : {-14.0f, 14.0f})                                       // clasps
        for (const float y : {-6.3f, 6.3f})
            box(m, Ogre::Vector3(x, y, -7.0f), Ogre::Vector3(3.0f, 0.8f, 4.0f));
}

// A document folder held by its top edge, upright across the hand (its
// faces towards +-Y), its papers standing out at its far side.
void buildFolder(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, -16.0f), Ogre::Vector3(24.0f, 1.4f, 32.0f));    // covers
    box(m, Ogre::Vector3(1.5f, 0, -15.0f), Ogre::Vector3(24.0f, 0.8f, 29.0f)); // papers
    box(m, Ogre::Vector3(-5.0f, -0.8f, -8.0f), Ogre::Vector3(9.0f, 0.3f, 5.0f)); // label
}

// An iron key lying flat on its base, 0.8 thick: the bow, a disc round
// the origin, the round shank along +X, the bit under it towards -Y in two
// steps.
void buildKey(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(0, 0, 0), Ogre::Vector3(0, 0, 0.8f), 1.5f, 16);                 // bow
    rod(m, Ogre::Vector3(1.3f, 0, 0.4f), Ogre::Vector3(7.7f, 0, 0.4f), 0.4f, 8);         // shank
    box(m, Ogre::Vector3(6.6f, -1.1f, 0.4f), Ogre::Vector3(1.0f, 1.4f, 0.8f));           // bit
    box(m, Ogre::Vector3(7.4f, -0.9f, 0.4f), Ogre::Vector3(0.6f, 1.0f, 0.8f));           // its second step
}

Ogre::Quaternion aboutX(float degrees)
{
    return Ogre::Quaternion(Ogre::Degree(degrees), Ogre::Vector3::UNIT_X);
}

// A light switch on its box: the box on the wall (y 0 to 3), the plate over
// it and the rocker tipped down in the plate.
void buildSwitch(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 1.5f, 0), Ogre::Vector3(10.0f, 3.0f, 14.0f));              // box
    box(m, Ogre::Vector3(0, 3.4f, 0), Ogre::Vector3(8.0f, 0.8f, 12.0f));               // plate
    turnedBox(m, Ogre::Vector3(0, 4.2f, 0), Ogre::Vector3(3.4f, 1.6f, 5.0f), aboutX(14)); // rocker
}

// A film projector on its base: the body, its lens ahead (+Y), two reels on
// an arm over the body, one before and one behind.
void buildProjector(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, 8.0f), Ogre::Vector3(24.0f, 28.0f, 16.0f));                 // body
    rod(m, Ogre::Vector3(0, 14.0f, 8.0f), Ogre::Vector3(0, 20.0f, 8.0f), 4.0f, 12);         // lens
    box(m, Ogre::Vector3(0, 0, 18.0f), Ogre::Vector3(2.0f, 20.0f, 4.0f));                   // reels' arm
    for (const float y : {-9.0f, 9.0f})                                                    // reels
        rod(m, Ogre::Vector3(-1.5f, y, 25.0f), Ogre::Vector3(1.5f, y, 25.0f), 8.0f, 16);
}

// A chair: four legs under a seat, its origin 35 over the floor.
void buildChair(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, -13.0f), Ogre::Vector3(40.0f, 40.0f, 4.0f));
    for (const float x : {-18.0f, 18.0f})
        for (const float y : {-18.0f, 18.0f})
            box(m, Ogre::Vector3(x, y, -25.0f), Ogre::Vector3(3.0f, 3.0f, 20.0f));
}

// A notebook computer, open: its base and the lid standing at its +X edge.
void buildLaptop(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, 1.0f), Ogre::Vector3(24.0f, 34.0f, 2.0f));
    box(m, Ogre::Vector3(13.0f, 0, 13.0f), Ogre::Vector3(2.0f, 34.0f, 22.0f));
}

// A cable's break: the insulation swollen and split open along 40 cm,
// in two burnt halves with a cleft between them.
void buildCableBreakChar(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-20.0f, 0, 0), Ogre::Vector3(-3.0f, 0, 0), 6.5f, 10);
    rod(m, Ogre::Vector3(3.0f, 0, 0), Ogre::Vector3(20.0f, 0, 0), 6.5f, 10);
    rod(m, Ogre::Vector3(-3.0f, 0, 0), Ogre::Vector3(3.0f, 0, 0), 3.0f, 8); // the cable's core in the cleft
}

// The bare strands out of the cleft, fanned round the cable.
void buildCableBreakCopper(Ogre::ManualObject* m)
{
    for (int k = 0; k < 8; ++k)
    {
        const float a = Ogre::Math::TWO_PI * (static_cast<float>(k) + 0.5f) / 8.0f;
        const Ogre::Vector3 out(0, std::cos(a), std::sin(a));
        const float lean = (k % 2 ? 4.0f : -4.0f);
        rod(m, out * 2.5f, out * 13.0f + Ogre::Vector3(lean, 0, 0), 0.9f, 6);
    }
}

void buildBox(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_SCALE);
}

void buildDisplay(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0.0f, 0.0f, 22.5f), Ogre::Vector3(60.0f, 6.0f, 45.0f));
}

void buildFloor(Ogre::ManualObject* m)
{
    quad(m, {-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}, Ogre::Vector3::UNIT_Z);
}

// The rooms' floor: the same, a grid that the lamps over it light.
void buildRoomFloor(Ogre::ManualObject* m)
{
    grid(m, {-5, -5, 0}, {5, -5, 0}, {-5, 5, 0}, Ogre::Vector3::UNIT_Z, 16, 16);
}

void buildColumn(Ogre::ManualObject* m)
{
    const int sides = 8;
    const float radius = 0.3f, height = 3.0f;
    for (int i = 0; i < sides; ++i)
    {
        const float a0 = Ogre::Math::TWO_PI * i / sides, a1 = Ogre::Math::TWO_PI * (i + 1) / sides;
        const Ogre::Vector3 p0(std::cos(a0) * radius, std::sin(a0) * radius, 0);
        const Ogre::Vector3 p1(std::cos(a1) * radius, std::sin(a1) * radius, 0);
        const float mid = (a0 + a1) * 0.5f;
        const Ogre::Vector3 normal(std::cos(mid), std::sin(mid), 0);
        const Ogre::Vector3 up(0, 0, height);
        quad(m, p0, p1, p1 + up, p0 + up, normal);
        // The top cap, one triangle per side.
        const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
        for (const Ogre::Vector3& p : {Ogre::Vector3(up), p0 + up, p1 + up})
        {
            m->position(p);
            m->normal(Ogre::Vector3::UNIT_Z);
            m->textureCoord(0.5f, 0.5f);
        }
        m->triangle(base, base + 1, base + 2);
    }
}

// A closed drum around the Z axis from z0 to z1, its caps facing out.  The
// caps' texture coordinates map the square of side uvSpan round the axis
// onto the whole picture.
void drum(Ogre::ManualObject* m, float radius, float z0, float z1, int sides, float uvSpan = 1.0f)
{
    for (int i = 0; i < sides; ++i)
    {
        const float a0 = Ogre::Math::TWO_PI * i / sides, a1 = Ogre::Math::TWO_PI * (i + 1) / sides;
        const Ogre::Vector3 p0(std::cos(a0) * radius, std::sin(a0) * radius, 0);
        const Ogre::Vector3 p1(std::cos(a1) * radius, std::sin(a1) * radius, 0);
        const float mid = (a0 + a1) * 0.5f;
        const Ogre::Vector3 bottom(0, 0, z0), top(0, 0, z1);
        quad(m, p0 + bottom, p1 + bottom, p1 + top, p0 + top, Ogre::Vector3(std::cos(mid), std::sin(mid), 0));
        for (const float z : {z0, z1})
        {
            const Ogre::Vector3 normal = z == z1 ? Ogre::Vector3::UNIT_Z : Ogre::Vector3::NEGATIVE_UNIT_Z;
            const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
            for (const Ogre::Vector3& p : {Ogre::Vector3(0, 0, z), p0 + Ogre::Vector3(0, 0, z),
                                           p1 + Ogre::Vector3(0, 0, z)})
            {
                m->position(p);
                m->normal(normal);
                m->textureCoord(0.5f + p.x / uvSpan, 0.5f - p.y / uvSpan);
            }
            if (z == z1)
                m->triangle(base, base + 1, base + 2);
            else
                m->triangle(base, base + 2, base + 1);
        }
    }
}

// A cog wheel of unit size lying in the XY plane, in four parts, each a
// sub-entity whose material a script may change on its own: the wheel, its
// teeth, the hub and a flat ring around it that marks a chosen wheel.
void buildGearWheel(Ogre::ManualObject* m)
{
    drum(m, 0.36f, -0.1f, 0.1f, 24);
}

void buildGearTeeth(Ogre::ManualObject* m)
{
    const int teeth = 12;
    for (int i = 0; i < teeth; ++i)
    {
        const float a = Ogre::Math::TWO_PI * i / teeth;
        const Ogre::Vector3 out(std::cos(a), std::sin(a), 0), side(-std::sin(a), std::cos(a), 0);
        const Ogre::Vector3 c = out * 0.41f;
        const Ogre::Vector3 h = Ogre::Vector3(0, 0, 0.09f), w = side * 0.05f, l = out * 0.06f;
        quad(m, c - w - l + h, c + w - l + h, c + w + l + h, c - w + l + h, Ogre::Vector3::UNIT_Z);
        quad(m, c - w + l - h, c + w + l - h, c + w + l + h, c - w + l + h, out);
        quad(m, c + w - l - h, c + w + l - h, c + w + l + h, c + w - l + h, side);
        quad(m, c - w + l - h, c - w - l - h, c - w - l + h, c - w + l + h, -side);
    }
}

void buildGearHub(Ogre::ManualObject* m)
{
    drum(m, 0.1f, -0.15f, 0.15f, 12);
}

void buildGearRing(Ogre::ManualObject* m)
{
    const int sides = 24;
    const float inner = 0.5f, outer = 0.58f, z = 0.12f;
    for (int i = 0; i < sides; ++i)
    {
        const float a0 = Ogre::Math::TWO_PI * i / sides, a1 = Ogre::Math::TWO_PI * (i + 1) / sides;
        const Ogre::Vector3 d0(std::cos(a0), std::sin(a0), 0), d1(std::cos(a1), std::sin(a1), 0);
        const Ogre::Vector3 lift(0, 0, z);
        quad(m, d0 * inner + lift, d0 * outer + lift, d1 * outer + lift, d1 * inner + lift, Ogre::Vector3::UNIT_Z);
    }
}

// The cog wheel of the generator's gear game, built to the size at which the
// game shows it: the game scales its gears by 0.7 and sets two meshing pins
// 11.48 apart, so a wheel shows 5.74 to the pitch circle.  Lengths below are
// as shown; the mesh holds them divided by the game's scale.  The faces
// facing the camera map the wheel's picture flat over the square round the
// tooth tips, so the picture draws the spokes, rim and boss.
const float kGearScale = 0.7f;
const float kGearTip = 6.2f;
const float kGearRoot = 5.0f;

void buildGameGearWheel(Ogre::ManualObject* m)
{
    drum(m, 5.3f / kGearScale, -0.9f / kGearScale, 0.9f / kGearScale, 48, 2.0f * kGearTip / kGearScale);
}

void buildGameGearTeeth(Ogre::ManualObject* m)
{
    const int teeth = 14;
    const float span = 2.0f * kGearTip / kGearScale, h = 0.8f / kGearScale;
    for (int i = 0; i < teeth; ++i)
    {
        const float a = Ogre::Math::TWO_PI * i / teeth;
        const Ogre::Vector3 out(std::cos(a), std::sin(a), 0), side(-std::sin(a), std::cos(a), 0);
        // A tooth narrows from its root to its tip.
        const Ogre::Vector3 root = out * (kGearRoot / kGearScale), tip = out * (kGearTip / kGearScale);
        const Ogre::Vector3 wr = side * (0.75f / kGearScale), wt = side * (0.42f / kGearScale);
        const Ogre::Vector3 outline[4] = {root - wr, root + wr, tip + wt, tip - wt};
        // The front face, its picture taken from where it stands.
        const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
        for (const Ogre::Vector3& p : outline)
        {
            m->position(p + Ogre::Vector3(0, 0, h));
            m->normal(Ogre::Vector3::UNIT_Z);
            m->textureCoord(0.5f + p.x / span, 0.5f - p.y / span);
        }
        m->triangle(base, base + 1, base + 2);
        m->triangle(base, base + 2, base + 3);
        // The flanks and the top land.
        for (int k = 1; k < 4; ++k)
        {
            const Ogre::Vector3 p0 = outline[k], p1 = outline[(k + 1) % 4];
            const Ogre::Vector3 normal = (p1 - p0).crossProduct(Ogre::Vector3::UNIT_Z).normalisedCopy();
            const Ogre::uint32 b = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
            for (const Ogre::Vector3& p : {p0 - Ogre::Vector3(0, 0, h), p1 - Ogre::Vector3(0, 0, h),
                                           p1 + Ogre::Vector3(0, 0, h), p0 + Ogre::Vector3(0, 0, h)})
            {
                m->position(p);
                m->normal(normal);
                m->textureCoord(0.5f + p.x / span, 0.5f - p.y / span);
            }
            m->triangle(b, b + 1, b + 2);
            m->triangle(b, b + 2, b + 3);
        }
    }
}

void buildGameGearHub(Ogre::ManualObject* m)
{
    drum(m, 1.5f / kGearScale, -1.0f / kGearScale, 1.3f / kGearScale, 24, 2.0f * kGearTip / kGearScale);
}

void buildGameGearRing(Ogre::ManualObject* m)
{
    const int sides = 48;
    const float inner = 6.5f / kGearScale, outer = 7.1f / kGearScale, z = 1.0f / kGearScale;
    for (int i = 0; i < sides; ++i)
    {
        const float a0 = Ogre::Math::TWO_PI * i / sides, a1 = Ogre::Math::TWO_PI * (i + 1) / sides;
        const Ogre::Vector3 d0(std::cos(a0), std::sin(a0), 0), d1(std::cos(a1), std::sin(a1), 0);
        const Ogre::Vector3 lift(0, 0, z);
        quad(m, d0 * inner + lift, d0 * outer + lift, d1 * outer + lift, d1 * inner + lift, Ogre::Vector3::UNIT_Z);
    }
}

// Piece i of location 2's torn letter (tools/common/LetterPieces.h), flat in
// the XY plane facing +Z round its own point, its sides drawn in a little so
// that the tears show between pieces laid together, and the paper's picture
// mapped where the piece lies on it.
void buildLetterPiece(Ogre::ManualObject* m, int i)
{
    const LetterPieces::Outline shape = LetterPieces::outline(i);
    const auto& point = LetterPieces::kPoints[static_cast<size_t>(i)];
    const Ogre::Vector2 own(static_cast<float>(point.first), static_cast<float>(point.second));
    Ogre::Vector2 centre = Ogre::Vector2::ZERO;
    for (const auto& corner : shape)
        centre += Ogre::Vector2(static_cast<float>(corner.first), static_cast<float>(corner.second));
    centre /= static_cast<float>(shape.size());
    const float gap = 0.3f;
    auto vertex = [&](const Ogre::Vector2& at) {
        const std::pair<double, double> uv = LetterPieces::onPicture(at.x, at.y);
        m->position(at.x - own.x, at.y - own.y, 0.0f);
        m->normal(Ogre::Vector3::UNIT_Z);
        m->textureCoord(static_cast<float>(uv.first), static_cast<float>(uv.second));
    };
    const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
    vertex(centre);
    for (const auto& corner : shape)
    {
        const Ogre::Vector2 at(static_cast<float>(corner.first), static_cast<float>(corner.second));
        vertex(at + (centre - at).normalisedCopy() * gap);
    }
    const Ogre::uint32 n = static_cast<Ogre::uint32>(shape.size());
    for (Ogre::uint32 k = 0; k < n; ++k)
        m->triangle(base, base + 1 + k, base + 1 + (k + 1) % n);
}

// A tube of location 2's tube game, unit long along +Y round its middle, in
// the plane that faces the view: a pipe with a wide flange at its top end
// and a narrow collar at its foot, so that a tube turned from upright, even
// half round, shows it.
void buildTube(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(0, -0.5f, 0), Ogre::Vector3(0, 0.36f, 0), 0.13f, 16);
    rod(m, Ogre::Vector3(0, 0.36f, 0), Ogre::Vector3(0, 0.5f, 0), 0.3f, 16);
    rod(m, Ogre::Vector3(0, -0.5f, 0), Ogre::Vector3(0, -0.44f, 0), 0.17f, 16);
}

// A pin of the gear game: a round stud on its washer, 1.9 across to the
// washer's edge, whose front stays behind the face of a gear put on it.  The
// game scales its pins by (0.639, 2.109, 0.639), so the mesh is squeezed by
// the inverse and shows round; its front maps the stud's picture flat.
void buildGamePin(Ogre::ManualObject* m)
{
    const Ogre::Vector3 shown(0.9124210f * 0.7f, 3.0124f * 0.7f, 0.9124210f * 0.7f);
    const int sides = 32;
    const float radius = 1.9f, z0 = -1.2f, z1 = 0.6f;
    auto place = [&](float x, float y, float z) { return Ogre::Vector3(x, y, z) / shown; };
    for (int i = 0; i < sides; ++i)
    {
        const float a0 = Ogre::Math::TWO_PI * i / sides, a1 = Ogre::Math::TWO_PI * (i + 1) / sides;
        const float c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        const float mid = (a0 + a1) * 0.5f;
        const Ogre::Vector3 side = (Ogre::Vector3(std::cos(mid), std::sin(mid), 0) * shown).normalisedCopy();
        quad(m, place(c0 * radius, s0 * radius, z0), place(c1 * radius, s1 * radius, z0),
             place(c1 * radius, s1 * radius, z1), place(c0 * radius, s0 * radius, z1), side);
        const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
        const float uv[3][2] = {{0.5f, 0.5f}, {0.5f + 0.5f * c0, 0.5f - 0.5f * s0}, {0.5f + 0.5f * c1, 0.5f - 0.5f * s1}};
        const Ogre::Vector3 points[3] = {place(0, 0, z1), place(c0 * radius, s0 * radius, z1),
                                         place(c1 * radius, s1 * radius, z1)};
        for (int k = 0; k < 3; ++k)
        {
            m->position(points[k]);
            m->normal(Ogre::Vector3::UNIT_Z);
            m->textureCoord(uv[k][0], uv[k][1]);
        }
        m->triangle(base, base + 1, base + 2);
    }
}

// A 1 x 1 picture in the XY plane facing +Z, its top at +Y: a flat board or
// glow that stands before a camera looking down -Z (the mini-games' boards
// hang under the camera so).
void buildPlate(Ogre::ManualObject* m)
{
    quad(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, Ogre::Vector3::UNIT_Z);
}

// The plate of buildPlate and its back, the picture mapped on the back so
// that it reads the right way round from behind.
void buildItemPlate(Ogre::ManualObject* m)
{
    buildPlate(m);
    quad(m, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, Ogre::Vector3::NEGATIVE_UNIT_Z);
}

// The plate of buildPlate a twentieth of a unit in front of a unit cube's
// front face: over a box of the same scale it neither fights the face for
// its depth nor stands off it far enough to be seen apart from it.
void buildPlateInFront(Ogre::ManualObject* m)
{
    const float z = 0.55f;
    quad(m, {-0.5f, -0.5f, z}, {0.5f, -0.5f, z}, {0.5f, 0.5f, z}, {-0.5f, 0.5f, z}, Ogre::Vector3::UNIT_Z);
}

// A piece of an item's picture (tools/common/ItemPieces.h) cut out of the
// plate of buildPlate: the piece where it lies on the picture, grown on its
// outer sides by the picture's dark edge and mapped onto that place of the
// picture, so that a camera filming the plate films the piece where it
// stands in the whole item.
void buildPiece(Ogre::ManualObject* m, const ItemPieces::Piece& piece)
{
    Ogre::Vector2 at[4], centre = Ogre::Vector2::ZERO;
    for (int k = 0; k < 4; ++k)
    {
        at[k] = Ogre::Vector2(static_cast<float>(piece.corners[k].first), static_cast<float>(piece.corners[k].second));
        centre += at[k] * 0.25f;
    }
    // Each side's outward normal, and how far it moves out.
    Ogre::Vector2 normal[4];
    float out[4];
    for (int k = 0; k < 4; ++k)
    {
        const Ogre::Vector2 side = at[(k + 1) % 4] - at[k];
        normal[k] = Ogre::Vector2(side.y, -side.x).normalisedCopy();
        if (normal[k].dotProduct((at[k] + at[(k + 1) % 4]) * 0.5f - centre) < 0.0f)
            normal[k] = -normal[k];
        out[k] = k == piece.open ? 0.0f : static_cast<float>(ItemPieces::kEdge);
    }
    // A corner moves so that both its sides lie where they moved to.
    Ogre::Vector3 corner[4];
    Ogre::Vector2 uv[4];
    for (int k = 0; k < 4; ++k)
    {
        const Ogre::Vector2& a = normal[(k + 3) % 4];
        const Ogre::Vector2& b = normal[k];
        const float da = out[(k + 3) % 4], db = out[k];
        const float det = a.x * b.y - a.y * b.x;
        const Ogre::Vector2 p = at[k] + Ogre::Vector2((da * b.y - db * a.y) / det, (a.x * db - b.x * da) / det);
        uv[k] = Ogre::Vector2(static_cast<float>(ItemPieces::kLeft + ItemPieces::kSize * p.x),
                              static_cast<float>(ItemPieces::kTop + ItemPieces::kSize * p.y));
        corner[k] = Ogre::Vector3(uv[k].x - 0.5f, 0.5f - uv[k].y, 0.0f);
    }
    // Facing +Z: the corners counter-clockwise seen from there.
    const Ogre::Vector3 turn = (corner[1] - corner[0]).crossProduct(corner[2] - corner[0]);
    const int order[4] = {0, turn.z > 0.0f ? 1 : 3, 2, turn.z > 0.0f ? 3 : 1};
    const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
    for (int k : order)
    {
        m->position(corner[k]);
        m->normal(Ogre::Vector3::UNIT_Z);
        m->textureCoord(uv[k]);
    }
    m->triangle(base, base + 1, base + 2);
    m->triangle(base, base + 2, base + 3);
}

// A box's faces carry their pictures turned by a quarter, as a cube may;
// a picture that must stand upright before a camera gets a face of its own.
void buildScreen(Ogre::ManualObject* m)
{
    quad(m, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, Ogre::Vector3::NEGATIVE_UNIT_Y);
}

// A sphere, its texture's top (v = 0) at its +Z pole.
void sphere(Ogre::ManualObject* m, const Ogre::Vector3& centre, float radius)
{
    const int rings = 12, segments = 16;
    const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
    for (int r = 0; r <= rings; ++r)
    {
        const float phi = Ogre::Math::PI * r / rings;
        for (int s = 0; s <= segments; ++s)
        {
            const float theta = Ogre::Math::TWO_PI * s / segments;
            const Ogre::Vector3 n(std::sin(phi) * std::cos(theta), std::sin(phi) * std::sin(theta), std::cos(phi));
            m->position(centre + n * radius);
            m->normal(n);
            m->textureCoord(static_cast<float>(s) / segments, static_cast<float>(r) / rings);
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
        {
            const Ogre::uint32 a = base + r * (segments + 1) + s, b = a + segments + 1;
            m->triangle(a, b, a + 1);
            m->triangle(a + 1, b, b + 1);
        }
}

void buildBall(Ogre::ManualObject* m)
{
    sphere(m, Ogre::Vector3::ZERO, 0.5f);
}

// The laser cannon's switch lamp: a bulb sunk into the top of its unit
// case, 0.7 across, so that the room's cameras see it lit or dark.
void buildSwitchLamp(Ogre::ManualObject* m)
{
    sphere(m, Ogre::Vector3(0, 0, 0.72f), 0.35f);
}

// The lever of a cannon switch, in centimetres: its handle runs out of the
// case's side (+X) from 2 cm inside it, its knob at the end, big enough to
// read up or down from the room's cameras.
void buildSwitchLever(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-2.0f, 0, 0), Ogre::Vector3(18.0f, 0, 0), 3.5f);
    sphere(m, Ogre::Vector3(20.0f, 0, 0), 7.0f);
}

// The line puzzle's length gauge: the game sets its scale itself, up to
// (0.694, 0.055) for the whole budget, so the bar is 100 units long and 60
// high to show 69 by 3.3 on the 100 by 76 board; it starts at the origin,
// so that it shortens towards its left end as the chain grows.
void buildLengthGauge(Ogre::ManualObject* m)
{
    quad(m, {0, -30, 0}, {100, -30, 0}, {100, 30, 0}, {0, 30, 0}, Ogre::Vector3::UNIT_Z);
}

// The combination lock's count bar: the game scales its height from 0.02
// (no wrong check yet) to 0.98 (the fourth, which drops every switch), so
// the bar is 44 units high and 3 wide at full height, over the board's track
// right of the switches (tools/piecegen's lockBoard); it stands on the
// origin, so that it rises from its foot as the checks mount.
void buildLockCountBar(Ogre::ManualObject* m)
{
    quad(m, {-1.5f, 0, 0}, {1.5f, 0, 0}, {1.5f, 44, 0}, {-1.5f, 44, 0}, Ogre::Vector3::UNIT_Z);
}

/// The lamp's flat foot under its bulb (buildBall), its first sub-mesh.
void buildLampStand(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, -0.5f), Ogre::Vector3(0.6f, 0.6f, 0.1f));
}

// The screen's picture: the whole front (-Y) face of the unit cube, a hair
// before it, its texture upright.
void buildScreenFace(Ogre::ManualObject* m)
{
    const float y = -0.505f;
    quad(m, {-0.5f, y, -0.5f}, {0.5f, y, -0.5f}, {0.5f, y, 0.5f}, {-0.5f, y, 0.5f}, Ogre::Vector3::NEGATIVE_UNIT_Y);
}

// A number wheel's window: a unit cube whose front (+Z, facing a camera
// that looks down -Z, its texture's top at +Y) maps the tenth of the
// digit band from v0 to v0 + 0.1, which the game scrolls to the digit
// shown; the other faces map the same tenth, so no other digit peeps round
// the edges.
void buildNumberWheel(Ogre::ManualObject* m, float v0)
{
    const float h = 0.5f, v1 = v0 + 0.1f;
    quad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, Ogre::Vector3::UNIT_Z, v0, v1);
    quad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, Ogre::Vector3::NEGATIVE_UNIT_Z, v0, v1);
    quad(m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, Ogre::Vector3::UNIT_X, v0, v1);
    quad(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, Ogre::Vector3::NEGATIVE_UNIT_X, v0, v1);
    quad(m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, Ogre::Vector3::UNIT_Y, v0, v1);
    quad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, Ogre::Vector3::NEGATIVE_UNIT_Y, v0, v1);
}

// One of the three number cells on the glowing plate's front (-Y, upright in
// the Z-up world, a little before the unit cube), mapping the top eighth of
// the cells' digit picture, which the game scrolls to the digit shown.
void buildPlateCell(Ogre::ManualObject* m, int cell)
{
    const float y = -0.55f, x = 0.3f * static_cast<float>(cell - 1), w = 0.13f, h = 0.38f;
    quad(m, {x - w, y, -h}, {x + w, y, -h}, {x + w, y, h}, {x - w, y, h}, Ogre::Vector3::NEGATIVE_UNIT_Y, 0.0f, 0.125f);
}

// A star of the star chart (see the head of this file): a fan round its
// middle through five points of radius 5 and five notches of radius 2.
void buildChartStar(Ogre::ManualObject* m)
{
    const int points = 5;
    m->position(0, 0, 0);
    m->normal(Ogre::Vector3::UNIT_Z);
    m->textureCoord(0.5f, 0.5f);
    for (int k = 0; k < 2 * points; ++k)
    {
        const float radius = k % 2 == 0 ? 5.0f : 2.0f;
        const float angle = Ogre::Math::HALF_PI + Ogre::Math::PI * static_cast<float>(k) / points;
        const float x = radius * std::cos(angle), y = radius * std::sin(angle);
        m->position(x, y, 0);
        m->normal(Ogre::Vector3::UNIT_Z);
        m->textureCoord(0.5f + x / 10.0f, 0.5f - y / 10.0f);
    }
    for (Ogre::uint32 k = 0; k < 2 * points; ++k)
        m->triangle(0, 1 + k, 1 + (k + 1) % (2 * points));
}

void buildMachineLamp(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0.3f, -0.35f, 0.6f), Ogre::Vector3(0.2f, 0.2f, 0.2f));
}

void buildPillarBand(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, 0.4f), Ogre::Vector3(1.06f, 1.06f, 0.12f));
}

void buildPillarSign(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, 0.52f), Ogre::Vector3(0.8f, 0.8f, 0.04f));
}

// A slice from z0 to z1 of a weight: a square frustum, base 1 x 1 at
// z = 0, top 0.5 x 0.5 at z = 1, closed where it ends.
void buildWeightSlice(Ogre::ManualObject* m, float z0, float z1)
{
    const float base = 0.5f, top = 0.25f;
    const float h0 = base + (top - base) * z0, h1 = base + (top - base) * z1;
    for (int side = 0; side < 4; ++side)
    {
        const Ogre::Quaternion q(Ogre::Degree(90.0f * static_cast<float>(side)), Ogre::Vector3::UNIT_Z);
        const Ogre::Vector3 normal = q * Ogre::Vector3(1.0f, 0.0f, base - top).normalisedCopy();
        quad(m, q * Ogre::Vector3(h0, -h0, z0), q * Ogre::Vector3(h0, h0, z0), q * Ogre::Vector3(h1, h1, z1),
             q * Ogre::Vector3(h1, -h1, z1), normal);
    }
    quad(m, Ogre::Vector3(-h1, -h1, z1), Ogre::Vector3(h1, -h1, z1), Ogre::Vector3(h1, h1, z1),
         Ogre::Vector3(-h1, h1, z1), Ogre::Vector3::UNIT_Z);
    quad(m, Ogre::Vector3(-h0, h0, z0), Ogre::Vector3(h0, h0, z0), Ogre::Vector3(h0, -h0, z0),
         Ogre::Vector3(-h0, -h0, z0), Ogre::Vector3::NEGATIVE_UNIT_Z);
}

// A weight's dark foot and its body above, so that where one weight
// stands on another shows.
const float kWeightFoot = 0.12f;
void buildWeightFoot(Ogre::ManualObject* m)
{
    buildWeightSlice(m, 0.0f, kWeightFoot);
}
void buildWeightBody(Ogre::ManualObject* m)
{
    buildWeightSlice(m, kWeightFoot, 1.0f);
}

// The laser pillar's window: a pane proud of the +X face at the beam's
// height, and a band over the top's +X third.
void buildLaserPillarWindow(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0.52f, 0, 0.25f), Ogre::Vector3(0.04f, 0.7f, 0.3f));
    box(m, Ogre::Vector3(0.33f, 0, 0.51f), Ogre::Vector3(0.42f, 1.04f, 0.02f));
}

// A dial of room 06_02: a flat drum of unit size round the Z axis, lying on
// its base, and on its top a pointer from the middle to the rim towards +Y
// with a broader tip there, so that the way it turns shows from above.
void buildDialBody(Ogre::ManualObject* m)
{
    drum(m, 0.5f, -0.5f, 0.5f, 32);
}

void buildDialPointer(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0.2f, 0.55f), Ogre::Vector3(0.1f, 0.4f, 0.1f));
    box(m, Ogre::Vector3(0, 0.4f, 0.55f), Ogre::Vector3(0.22f, 0.14f, 0.1f));
    box(m, Ogre::Vector3(0, 0, 0.55f), Ogre::Vector3(0.16f, 0.16f, 0.1f));
}

void buildLaserBeam(Ogre::ManualObject* m)
{
    const float length = 800.0f, across = 6.0f;
    box(m, Ogre::Vector3(0.5f * length, 0, 0), Ogre::Vector3(length, across, across));
}

// A ring of wire or metal lying flat round a centre: an ellipse of radii
// rx, ry of the given thickness, as rods from point to point.
void flatRing(Ogre::ManualObject* m, const Ogre::Vector3& centre, float rx, float ry, float thickness)
{
    const int steps = 16;
    for (int i = 0; i < steps; ++i)
    {
        const float a0 = Ogre::Math::TWO_PI * i / steps, a1 = Ogre::Math::TWO_PI * (i + 1) / steps;
        rod(m, centre + Ogre::Vector3(rx * std::cos(a0), ry * std::sin(a0), 0),
            centre + Ogre::Vector3(rx * std::cos(a1), ry * std::sin(a1), 0), thickness * 0.5f, 6);
    }
}

// A key lying on its side, its length along X round the origin: the bow at
// -X, the shaft, the bit at +X hanging towards -Y.
void buildKeySide(Ogre::ManualObject* m)
{
    flatRing(m, Ogre::Vector3(-5.0f, 0, 0.7f), 2.6f, 2.6f, 1.4f);                         // bow
    box(m, Ogre::Vector3(-1.8f, 0, 0.7f), Ogre::Vector3(1.2f, 2.4f, 1.4f));               // collar
    rod(m, Ogre::Vector3(-2.4f, 0, 0.7f), Ogre::Vector3(8.0f, 0, 0.7f), 0.7f, 8);          // shaft
    box(m, Ogre::Vector3(6.0f, -1.8f, 0.6f), Ogre::Vector3(3.6f, 3.0f, 1.2f));             // bit
}

// A coil of wire lying flat: four turns wound one on the other, so that
// its side shows as a band where a single turn is a thin line, and an end
// that leads off along +X.
void buildWire(Ogre::ManualObject* m)
{
    for (int turn = 0; turn < 4; ++turn)
        flatRing(m, Ogre::Vector3(0.15f * (turn % 2), 0.1f * turn, 0.5f + 0.9f * turn), 7.0f - 0.2f * turn,
                 7.0f - 0.2f * turn, 1.0f);
    rod(m, Ogre::Vector3(7.0f, 0, 0.5f), Ogre::Vector3(9.0f, 3.0f, 0.5f), 0.5f, 6);
}

// A vase on its foot: a narrow foot, a wide belly, a neck and a lip.
void buildVase(Ogre::ManualObject* m)
{
    drum(m, 5.0f, 0.0f, 2.0f, 16);   // foot
    drum(m, 6.5f, 2.0f, 6.0f, 16);
    drum(m, 8.5f, 6.0f, 16.0f, 16);  // belly
    drum(m, 6.5f, 16.0f, 21.0f, 16);
    drum(m, 3.5f, 21.0f, 27.0f, 16); // neck
    drum(m, 5.0f, 27.0f, 30.0f, 16); // lip
}

// A statuette: a figure on a round base, a head on its shoulders.
void buildStatuette(Ogre::ManualObject* m)
{
    drum(m, 5.0f, 0.0f, 3.0f, 16);   // base
    drum(m, 3.0f, 3.0f, 13.0f, 12);  // body
    drum(m, 3.8f, 13.0f, 16.0f, 12); // shoulders
    sphere(m, Ogre::Vector3(0, 0, 19.0f), 3.0f);
}

// A man sitting on a seat 42 high, facing -X: his jacket (body, arms with
// the forearms on his lap), his trousers (thighs on the seat, shins down
// to his shoes) and his skin (neck, head, hands).
void buildSeatedManJacket(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(4.0f, 0, 80.0f), Ogre::Vector3(22.0f, 40.0f, 52.0f)); // body
    for (const float y : {-25.0f, 25.0f})
    {
        box(m, Ogre::Vector3(4.0f, y, 88.0f), Ogre::Vector3(10.0f, 10.0f, 32.0f));  // upper arm
        box(m, Ogre::Vector3(-12.0f, y, 70.0f), Ogre::Vector3(30.0f, 9.0f, 9.0f)); // forearm
    }
}

void buildSeatedManTrousers(Ogre::ManualObject* m)
{
    for (const float y : {-9.0f, 9.0f})
    {
        box(m, Ogre::Vector3(-16.0f, y, 48.0f), Ogre::Vector3(44.0f, 15.0f, 13.0f)); // thigh
        box(m, Ogre::Vector3(-38.0f, y, 27.0f), Ogre::Vector3(12.0f, 13.0f, 38.0f)); // shin
        box(m, Ogre::Vector3(-44.0f, y, 4.0f), Ogre::Vector3(26.0f, 12.0f, 8.0f));   // shoe
    }
}

void buildSeatedManSkin(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(4.0f, 0, 110.0f), Ogre::Vector3(10.0f, 10.0f, 8.0f)); // neck
    sphere(m, Ogre::Vector3(4.0f, 0, 124.0f), 11.0f);
    for (const float y : {-25.0f, 25.0f})
        box(m, Ogre::Vector3(-31.0f, y, 70.0f), Ogre::Vector3(9.0f, 8.0f, 8.0f)); // hand
}

// A lens lying flat in its ring, the glass a disc within the ring.
void buildLens(Ogre::ManualObject* m)
{
    flatRing(m, Ogre::Vector3(0, 0, 0.8f), 5.4f, 5.4f, 1.6f);
    drum(m, 5.0f, 0.3f, 1.3f, 24);
}

// A brooch lying flat: an oval setting round a domed stone.
void buildBrooch(Ogre::ManualObject* m)
{
    flatRing(m, Ogre::Vector3(0, 0, 0.6f), 4.0f, 3.0f, 1.2f);
    drum(m, 3.6f, 0.0f, 0.6f, 20); // its back
    sphere(m, Ogre::Vector3(0, 0, 1.9f), 1.9f);
}

// A magnetic card propped on its long edge, leaning back from its face by
// kCardLean, its lower edge on the ground along Y through the origin.
const float kCardLean = 15.0f, kCardWidth = 8.6f, kCardHeight = 5.4f, kCardThickness = 0.3f;

Ogre::Vector3 cardPoint(const Ogre::Vector3& onCard)
{
    return aboutY(-kCardLean) * (onCard + Ogre::Vector3(-0.5f * kCardThickness, 0, 0.5f * kCardHeight));
}

void buildCardBody(Ogre::ManualObject* m)
{
    turnedBox(m, cardPoint(Ogre::Vector3::ZERO), Ogre::Vector3(kCardThickness, kCardWidth, kCardHeight),
              aboutY(-kCardLean));
}

void buildCardStripe(Ogre::ManualObject* m)
{
    const float stripe = 1.1f;
    turnedBox(m, cardPoint(Ogre::Vector3(0.5f * kCardThickness + 0.05f, 0, 0.5f * kCardHeight - 0.6f - 0.5f * stripe)),
              Ogre::Vector3(0.1f, kCardWidth, stripe), aboutY(-kCardLean));
}

// A coin: a thin disc with a raised rim on either face.
void buildCoin(Ogre::ManualObject* m)
{
    drum(m, 0.5f, -0.06f, 0.06f, 32);
    for (const float z : {-0.06f, 0.06f})
        flatRing(m, Ogre::Vector3(0, 0, z), 0.45f, 0.45f, 0.05f);
}

// A cog wheel lying flat on its base: the wheel, its teeth round its rim
// and the hub standing over it.
void buildCog(Ogre::ManualObject* m)
{
    drum(m, 10.0f, 0.0f, 3.0f, 28);
    const int teeth = 14;
    for (int i = 0; i < teeth; ++i)
    {
        const Ogre::Radian a(Ogre::Math::TWO_PI * static_cast<float>(i) / static_cast<float>(teeth));
        const Ogre::Vector3 out(Ogre::Math::Cos(a), Ogre::Math::Sin(a), 0);
        turnedBox(m, out * 10.8f + Ogre::Vector3(0, 0, 1.5f), Ogre::Vector3(2.4f, 2.6f, 3.0f),
                  Ogre::Quaternion(a, Ogre::Vector3::UNIT_Z));
    }
    drum(m, 3.5f, 0.0f, 5.0f, 16);
}

// A ladder lying flat: its two rails along X and the rungs across them.
void buildLadder(Ogre::ManualObject* m)
{
    for (const float y : {-19.0f, 19.0f})
        box(m, Ogre::Vector3(0, y, 0), Ogre::Vector3(220.0f, 6.0f, 4.0f));
    for (int i = 0; i < 8; ++i)
        box(m, Ogre::Vector3(-98.0f + 28.0f * static_cast<float>(i), 0, 0), Ogre::Vector3(3.0f, 32.0f, 3.0f));
}

// A crowbar lying on its side: the bar, its flat chisel end and the claw
// that curls up from its other end to a split tip.
void buildCrowbar(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-27.0f, 0, 1.2f), Ogre::Vector3(24.0f, 0, 1.2f), 1.2f, 8);
    box(m, Ogre::Vector3(-29.0f, 0, 0.6f), Ogre::Vector3(5.0f, 3.0f, 1.2f));
    rod(m, Ogre::Vector3(24.0f, 0, 1.2f), Ogre::Vector3(29.0f, 0, 3.5f), 1.2f, 8);
    rod(m, Ogre::Vector3(29.0f, 0, 3.5f), Ogre::Vector3(30.5f, 0, 7.5f), 1.1f, 8);
    box(m, Ogre::Vector3(29.5f, 0, 8.6f), Ogre::Vector3(2.0f, 3.2f, 1.6f));
}

// ---- Location 7's story scenes -----------------------------------------
// The settings of location 7's story scenes (see the head of this file).

// A triangle whose normal is worked out from its corners and turned towards
// `outside`, so that its winding faces that way.
void facet(Ogre::ManualObject* m, const Ogre::Vector3& a, Ogre::Vector3 b, Ogre::Vector3 c,
           const Ogre::Vector3& outside)
{
    Ogre::Vector3 n = (b - a).crossProduct(c - a);
    if (n.dotProduct(outside) < 0)
    {
        std::swap(b, c);
        n = -n;
    }
    n.normalise();
    const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
    for (const Ogre::Vector3& p : {a, b, c})
    {
        m->position(p);
        m->normal(n);
        m->textureCoord(0.5f, 0.5f);
    }
    m->triangle(base, base + 1, base + 2);
}

// The quad a b c d (corners in order round it) facing `outside`.
void panel(Ogre::ManualObject* m, const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c,
           const Ogre::Vector3& d, const Ogre::Vector3& outside)
{
    facet(m, a, b, c, outside);
    facet(m, a, c, d, outside);
}

// The same quad seen from both sides: cloth, leaves.
void sheet(Ogre::ManualObject* m, const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c,
           const Ogre::Vector3& d)
{
    const Ogre::Vector3 n = (b - a).crossProduct(d - a);
    panel(m, a, b, c, d, n);
    panel(m, a, b, c, d, -n);
}

// A temple's step pyramid in the unit box: five tiers of 0.15, each 0.07
// in from the one below on every side, a stair of fifteen steps up the
// middle of the -Y face to the top tier and the shrine on it.
const int kPyramidTiers = 5;
const float kPyramidTier = 0.15f, kPyramidInset = 0.07f;

void buildStepPyramidStone(Ogre::ManualObject* m)
{
    for (int k = 0; k < kPyramidTiers; ++k)
    {
        const float half = 0.5f - kPyramidInset * static_cast<float>(k);
        box(m, Ogre::Vector3(0, 0, -0.5f + kPyramidTier * (static_cast<float>(k) + 0.5f)),
            Ogre::Vector3(2 * half, 2 * half, kPyramidTier));
    }
    const float top = -0.5f + kPyramidTier * kPyramidTiers;
    const float topHalf = 0.5f - kPyramidInset * (kPyramidTiers - 1);
    const int steps = 15;
    const float run = (0.5f - topHalf) / steps, rise = (top + 0.5f) / steps;
    for (int i = 0; i < steps; ++i)
    {
        const float front = -0.5f + run * static_cast<float>(i), high = -0.5f + rise * static_cast<float>(i + 1);
        const float back = -topHalf + 0.05f;
        box(m, Ogre::Vector3(0, (front + back) * 0.5f, (high - 0.5f) * 0.5f),
            Ogre::Vector3(0.2f, back - front, high + 0.5f));
    }
    box(m, Ogre::Vector3(0, 0.03f, top + 0.11f), Ogre::Vector3(0.3f, 0.24f, 0.22f)); // shrine
    box(m, Ogre::Vector3(0, 0.03f, top + 0.235f), Ogre::Vector3(0.34f, 0.28f, 0.03f)); // its roof
}

void buildStepPyramidDoor(Ogre::ManualObject* m)
{
    const float top = -0.5f + kPyramidTier * kPyramidTiers, y = 0.03f - 0.12f - 0.004f;
    panel(m, Ogre::Vector3(-0.05f, y, top), Ogre::Vector3(0.05f, y, top), Ogre::Vector3(0.05f, y, top + 0.15f),
          Ogre::Vector3(-0.05f, y, top + 0.15f), Ogre::Vector3::NEGATIVE_UNIT_Y);
}

// A ridge tent in the unit box: its section across X low walls of 0.2 at
// x +-0.5 under a roof up to the ridge just under the top, the same from
// its front at y -0.38 to its back at +0.5; its back end closed, its front
// open in a triangle up to just under the ridge, the two flaps of the door
// folded out before it to the sides, within the box; the poles' tips at its
// top.
struct TentSection
{
    float x, z;
};
const TentSection kTentSection[5] = {{-0.5f, -0.5f}, {-0.5f, -0.3f}, {0, 0.47f}, {0.5f, -0.3f}, {0.5f, -0.5f}};
const float kTentFront = -0.38f, kTentDoorHalf = 0.3f, kTentDoorTop = 0.33f;

// The tent's cloth: its outer side (inside false) faces out, its inner
// side in.
void tentCloth(Ogre::ManualObject* m, bool inside)
{
    const float in = inside ? -1.0f : 1.0f;
    auto at = [](const TentSection& p, float y) { return Ogre::Vector3(p.x, y, p.z); };
    for (int i = 0; i + 1 < 5; ++i)
    {
        const TentSection &p = kTentSection[i], &q = kTentSection[i + 1];
        const Ogre::Vector3 out = Ogre::Vector3(q.z - p.z, 0, p.x - q.x) * -1.0f; // away from the middle
        panel(m, at(p, kTentFront), at(q, kTentFront), at(q, 0.5f), at(p, 0.5f), out * in);
    }
    // The back end, a fan round its middle.
    for (int i = 0; i + 1 < 5; ++i)
        facet(m, Ogre::Vector3(0, 0.5f, -0.5f), at(kTentSection[i], 0.5f), at(kTentSection[i + 1], 0.5f),
              Ogre::Vector3::UNIT_Y * in);
    // The front end either side of the door.
    for (const float side : {-1.0f, 1.0f})
    {
        const Ogre::Vector3 foot(side * -0.5f, kTentFront, -0.5f), eave(side * -0.5f, kTentFront, -0.3f),
            ridge(0, kTentFront, kTentSection[2].z), apex(0, kTentFront, kTentDoorTop),
            door(side * -kTentDoorHalf, kTentFront, -0.5f);
        const Ogre::Vector3 out = Ogre::Vector3::NEGATIVE_UNIT_Y * in;
        facet(m, foot, door, apex, out);
        facet(m, foot, apex, ridge, out);
        facet(m, foot, ridge, eave, out);
    }
    // Its groundsheet, a hair over the ground it lies on, so that the two
    // do not fight for the depth.
    if (inside)
        panel(m, Ogre::Vector3(-0.5f, kTentFront, -0.49f), Ogre::Vector3(0.5f, kTentFront, -0.49f),
              Ogre::Vector3(0.5f, 0.5f, -0.49f), Ogre::Vector3(-0.5f, 0.5f, -0.49f), Ogre::Vector3::UNIT_Z);
}

void buildTentCanvas(Ogre::ManualObject* m)
{
    tentCloth(m, false);
    // The door's flaps, tied back out to each side before the front.
    for (const float side : {-1.0f, 1.0f})
        sheet(m, Ogre::Vector3(side * kTentDoorHalf, kTentFront, -0.5f), Ogre::Vector3(side * 0.5f, -0.5f, -0.5f),
              Ogre::Vector3(side * 0.3f, -0.46f, 0.02f), Ogre::Vector3(0, kTentFront, kTentDoorTop));
}

void buildTentInside(Ogre::ManualObject* m)
{
    tentCloth(m, true);
}

void buildTentPoles(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(0, kTentFront - 0.01f, -0.5f), Ogre::Vector3(0, kTentFront - 0.01f, 0.5f), 0.015f, 8);
    rod(m, Ogre::Vector3(0, 0.48f, -0.5f), Ogre::Vector3(0, 0.48f, 0.5f), 0.015f, 8);
    rod(m, Ogre::Vector3(0, kTentFront - 0.01f, 0.47f), Ogre::Vector3(0, 0.49f, 0.47f), 0.012f, 8);
}

// A barrel in the unit box: its staves bellied out to 0.5 at its middle
// from 0.41 at its ends, its lids a little sunk, and four hoops.
float barrelRadius(float z)
{
    return 0.41f + 0.09f * std::cos(Ogre::Math::PI * z);
}

void barrelBand(Ogre::ManualObject* m, float z0, float z1, float proud)
{
    const int sides = 20;
    for (int i = 0; i < sides; ++i)
    {
        const float a0 = Ogre::Math::TWO_PI * i / sides, a1 = Ogre::Math::TWO_PI * (i + 1) / sides;
        const Ogre::Vector3 d0(std::cos(a0), std::sin(a0), 0), d1(std::cos(a1), std::sin(a1), 0);
        const float r0 = barrelRadius(z0) + proud, r1 = barrelRadius(z1) + proud;
        panel(m, d0 * r0 + Ogre::Vector3(0, 0, z0), d1 * r0 + Ogre::Vector3(0, 0, z0),
              d1 * r1 + Ogre::Vector3(0, 0, z1), d0 * r1 + Ogre::Vector3(0, 0, z1), d0 + d1);
    }
}

void buildBarrelWood(Ogre::ManualObject* m)
{
    const int rings = 8;
    for (int j = 0; j < rings; ++j)
        barrelBand(m, -0.5f + static_cast<float>(j) / rings, -0.5f + static_cast<float>(j + 1) / rings, 0);
    drum(m, barrelRadius(0.5f) - 0.01f, -0.5f, 0.47f, 20); // the lids, sunk into the staves' ends
}

void buildBarrelHoops(Ogre::ManualObject* m)
{
    for (const float z : {-0.44f, -0.22f, 0.18f, 0.4f})
        barrelBand(m, z, z + 0.05f, 0.012f);
}

// A soldier's drum in the unit box: a shell of radius 0.46 between two
// hoops, its heads proud of them, the cords laced in a zigzag round it.
void buildDrumShell(Ogre::ManualObject* m)
{
    drum(m, 0.46f, -0.42f, 0.42f, 20);
    drum(m, 0.5f, -0.49f, -0.42f, 20); // the hoops
    drum(m, 0.5f, 0.42f, 0.49f, 20);
}

void buildDrumHead(Ogre::ManualObject* m)
{
    drum(m, 0.46f, 0.49f, 0.5f, 20);
    drum(m, 0.46f, -0.5f, -0.49f, 20);
    const int laces = 10;
    for (int i = 0; i < laces; ++i)
    {
        const float a0 = Ogre::Math::TWO_PI * i / laces, a1 = Ogre::Math::TWO_PI * (i + 0.5f) / laces;
        const float a2 = Ogre::Math::TWO_PI * (i + 1) / laces;
        const Ogre::Vector3 top0(0.475f * std::cos(a0), 0.475f * std::sin(a0), 0.42f);
        const Ogre::Vector3 low(0.475f * std::cos(a1), 0.475f * std::sin(a1), -0.42f);
        const Ogre::Vector3 top1(0.475f * std::cos(a2), 0.475f * std::sin(a2), 0.42f);
        rod(m, top0, low, 0.012f, 4);
        rod(m, low, top1, 0.012f, 4);
    }
}

// A flag in the XZ plane, its hoist at x -0.5, blowing out in folds along Y
// that grow towards the fly; row by row from the bottom, its stripes red,
// gold, red.
Ogre::Vector3 flagPoint(float x, float z)
{
    const float fly = x + 0.5f;
    return Ogre::Vector3(x, 0.45f * fly * std::sin(Ogre::Math::TWO_PI * 1.2f * fly), z);
}

void flagStripe(Ogre::ManualObject* m, float z0, float z1)
{
    const int cells = 12;
    for (int i = 0; i < cells; ++i)
    {
        const float x0 = -0.5f + static_cast<float>(i) / cells, x1 = -0.5f + static_cast<float>(i + 1) / cells;
        sheet(m, flagPoint(x0, z0), flagPoint(x1, z0), flagPoint(x1, z1), flagPoint(x0, z1));
    }
}

void buildFlagRed(Ogre::ManualObject* m)
{
    flagStripe(m, -0.5f, -1.0f / 6);
    flagStripe(m, 1.0f / 6, 0.5f);
}

void buildFlagGold(Ogre::ManualObject* m)
{
    flagStripe(m, -1.0f / 6, 1.0f / 6);
}

// A bush: leafy balls crowded round its middle, the lowest sunk to its foot.
void buildBush(Ogre::ManualObject* m)
{
    struct Ball
    {
        float x, y, z, r;
    };
    const Ball balls[] = {{0, 0, -0.05f, 0.36f},        {0.22f, 0.1f, -0.22f, 0.28f}, {-0.2f, -0.06f, -0.18f, 0.3f},
                          {0.05f, -0.24f, -0.22f, 0.26f}, {-0.06f, 0.24f, -0.2f, 0.26f}, {0.1f, 0.04f, 0.2f, 0.28f},
                          {-0.12f, -0.08f, 0.16f, 0.26f}};
    for (const Ball& b : balls)
        sphere(m, Ogre::Vector3(b.x, b.y, b.z), b.r);
}

// A rough stone: a ball of seven sides round and five rings up, each corner
// pulled in by its own amount, cut flat at its foot; its faces lit flat,
// so that its edges show.
void buildRock(Ogre::ManualObject* m)
{
    const int rings = 5, sides = 7;
    auto corner = [&](int r, int s) {
        const float phi = Ogre::Math::PI * static_cast<float>(r) / rings;
        const float theta = Ogre::Math::TWO_PI * static_cast<float>(s % sides) / sides + 0.3f * static_cast<float>(r);
        const float pull = r == 0       ? 0.8f
                           : r == rings ? 0.9f
                                        : 0.8f + 0.2f * std::fabs(std::sin(3.7f * r + 5.3f * (s % sides)));
        Ogre::Vector3 p(std::sin(phi) * std::cos(theta), std::sin(phi) * std::sin(theta), std::cos(phi));
        p *= 0.5f * pull;
        p.z = std::max(p.z * 1.15f, -0.5f);
        return p;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s)
        {
            const Ogre::Vector3 a = corner(r, s), b = corner(r + 1, s), c = corner(r + 1, s + 1), d = corner(r, s + 1);
            const Ogre::Vector3 out = (a + b + c + d) * 0.25f;
            if (r > 0)
                facet(m, a, b, d, out);
            if (r + 1 < rings)
                facet(m, b, c, d, out);
        }
}

// A palm, in centimetres: its trunk of eight lengths bending over towards
// +X to 60 cm out at its top, 650 up, under nine fronds and four nuts; its
// foot 30 under the ground, as the tree's.
Ogre::Vector3 palmTrunk(float t)
{
    return Ogre::Vector3(60.0f * t * t, 0, 650.0f * t);
}

void buildPalmTrunk(Ogre::ManualObject* m)
{
    const int lengths = 8;
    for (int i = 0; i < lengths; ++i)
    {
        const float t0 = static_cast<float>(i) / lengths, t1 = static_cast<float>(i + 1) / lengths;
        rod(m, palmTrunk(t0) - Ogre::Vector3(0, 0, i == 0 ? 30.0f : 0.0f), palmTrunk(t1), 17.0f - 7.0f * t0, 10);
        // The ring a fallen frond leaves, a little proud at each joint.
        rod(m, palmTrunk(t1) - Ogre::Vector3(0, 0, 4), palmTrunk(t1), 18.5f - 7.0f * t1, 10);
    }
    for (int k = 0; k < 4; ++k)
    {
        const float a = Ogre::Math::TWO_PI * k / 4 + 0.4f;
        sphere(m, palmTrunk(1) + Ogre::Vector3(16 * std::cos(a), 16 * std::sin(a), -18), 11);
    }
}

void buildPalmFronds(Ogre::ManualObject* m)
{
    const int fronds = 9, lengths = 7;
    const float length = 320.0f, width = 55.0f;
    const Ogre::Vector3 crown = palmTrunk(1);
    for (int k = 0; k < fronds; ++k)
    {
        const float a = Ogre::Math::TWO_PI * k / fronds + 0.25f * std::sin(2.0f * k);
        const Ogre::Vector3 out(std::cos(a), std::sin(a), 0), across(-std::sin(a), std::cos(a), 0);
        const float lift = 0.6f + 0.35f * std::sin(1.7f * k); // how high the frond first rises (radians)
        Ogre::Vector3 spine = crown;
        for (int i = 0; i < lengths; ++i)
        {
            const float s0 = static_cast<float>(i) / lengths, s1 = static_cast<float>(i + 1) / lengths;
            const float slope = lift - 1.6f * s0;
            const Ogre::Vector3 next = spine + (out * std::cos(slope) + Ogre::Vector3::UNIT_Z * std::sin(slope)) *
                                                   (length / lengths);
            const float w0 = width * std::sin(Ogre::Math::PI * (0.15f + 0.85f * s0)),
                        w1 = width * std::sin(Ogre::Math::PI * (0.15f + 0.85f * s1));
            // The leaflets either side of the spine, folded up a little.
            for (const float side : {-1.0f, 1.0f})
                sheet(m, spine, next, next + across * side * w1 + Ogre::Vector3(0, 0, w1 * 0.3f),
                      spine + across * side * w0 + Ogre::Vector3(0, 0, w0 * 0.3f));
            spine = next;
        }
    }
}

// A leafy tree, in centimetres: a trunk that forks 280 up under a round
// crown of balls up to 630, its foot 30 under the ground where that lies
// lower than the tree's place.
void buildTreeTrunk(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(0, 0, -30), Ogre::Vector3(0, 0, 300), 20, 10);
    rod(m, Ogre::Vector3(0, 0, 280), Ogre::Vector3(70, 30, 400), 11, 8);
    rod(m, Ogre::Vector3(0, 0, 280), Ogre::Vector3(-60, -40, 410), 11, 8);
    rod(m, Ogre::Vector3(0, 0, 290), Ogre::Vector3(0, 0, 420), 13, 8);
}

void buildTreeCrown(Ogre::ManualObject* m)
{
    struct Ball
    {
        float x, y, z, r;
    };
    const Ball balls[] = {{0, 0, 460, 140},  {90, 40, 410, 110},  {-85, -45, 420, 110},
                          {20, -90, 480, 100}, {-40, 85, 490, 100}, {10, 10, 540, 90}};
    for (const Ball& b : balls)
        sphere(m, Ogre::Vector3(b.x, b.y, b.z), b.r);
}

// A banner, in centimetres round its middle: a pole 300 high from z -150
// with a knob on top, a crossbar out along +X under the knob and the cloth
// hanging from it 30 to 100 out, its foot cut in a swallow tail, stirred
// in a fold along Y.
void buildBannerPole(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(0, 0, -150), Ogre::Vector3(0, 0, 150), 3.0f, 8);
    sphere(m, Ogre::Vector3(0, 0, 155), 6.0f);
    rod(m, Ogre::Vector3(0, 0, 138), Ogre::Vector3(104, 0, 138), 1.8f, 6);
}

void buildBannerCloth(Ogre::ManualObject* m)
{
    const float x0 = 30, x1 = 100, top = 136, foot = 41, notch = 66;
    const int cells = 6;
    auto at = [&](float x, float z) {
        return Ogre::Vector3(x, 5.0f * std::sin(Ogre::Math::PI * (top - z) / (top - foot)), z);
    };
    for (int i = 0; i < cells; ++i)
    {
        const float u0 = x0 + (x1 - x0) * i / cells, u1 = x0 + (x1 - x0) * (i + 1) / cells;
        // The foot falls from each side's tail to the notch in the middle.
        auto footAt = [&](float x) {
            const float off = std::fabs(x - (x0 + x1) * 0.5f) / ((x1 - x0) * 0.5f);
            return notch + (foot - notch) * off;
        };
        sheet(m, at(u0, footAt(u0)), at(u1, footAt(u1)), at(u1, top), at(u0, top));
    }
}

// A camp fire in the unit box: a ring of stones round its foot, logs laid
// crosswise over the embers and the flames rising from them, tongues that
// lean a little each its own way.
void buildCampfireStones(Ogre::ManualObject* m)
{
    const int stones = 9;
    for (int i = 0; i < stones; ++i)
    {
        const float a = Ogre::Math::TWO_PI * i / stones;
        turnedBox(m, Ogre::Vector3(0.41f * std::cos(a), 0.41f * std::sin(a), -0.44f),
                  Ogre::Vector3(0.16f, 0.12f, 0.12f), Ogre::Quaternion(Ogre::Radian(a), Ogre::Vector3::UNIT_Z));
    }
}

void buildCampfireLogs(Ogre::ManualObject* m)
{
    for (int i = 0; i < 4; ++i)
    {
        const float a = Ogre::Math::PI * i / 4;
        const Ogre::Vector3 d(std::cos(a), std::sin(a), 0);
        rod(m, d * -0.3f + Ogre::Vector3(0, 0, -0.44f), d * 0.3f + Ogre::Vector3(0, 0, -0.36f + 0.03f * i), 0.05f, 6);
    }
}

void buildCampfireFlames(Ogre::ManualObject* m)
{
    struct Tongue
    {
        float x, y, r, top;
    };
    const Tongue tongues[] = {{0, 0, 0.2f, 0.5f},      {0.1f, 0.06f, 0.12f, 0.2f}, {-0.1f, 0.04f, 0.13f, 0.28f},
                              {0.02f, -0.1f, 0.12f, 0.12f}, {-0.04f, 0.1f, 0.1f, 0.05f}};
    for (const Tongue& t : tongues)
    {
        // A cone of six sides from its base over the logs to its tip.
        const Ogre::Vector3 base(t.x, t.y, -0.4f), tip(t.x * 1.6f, t.y * 1.6f, t.top);
        for (int i = 0; i < 6; ++i)
        {
            const float a0 = Ogre::Math::TWO_PI * i / 6, a1 = Ogre::Math::TWO_PI * (i + 1) / 6;
            const Ogre::Vector3 p0 = base + Ogre::Vector3(std::cos(a0), std::sin(a0), 0) * t.r;
            const Ogre::Vector3 p1 = base + Ogre::Vector3(std::cos(a1), std::sin(a1), 0) * t.r;
            facet(m, p0, p1, tip, (p0 + p1) * 0.5f - base);
        }
    }
}

// A cannon on its field carriage, in centimetres round its middle, 150
// long with its muzzle towards +X and its foot at z -30: the barrel from
// its knob at the breech to the swell of the muzzle, laid in the carriage's
// two cheeks that run down from the axle to the trail on the ground behind,
// and a spoked wheel either side (along Y).
void buildCannonBarrel(Ogre::ManualObject* m)
{
    const float z = 12;
    rod(m, Ogre::Vector3(-55, 0, z), Ogre::Vector3(70, 0, z + 2), 9, 12);
    rod(m, Ogre::Vector3(64, 0, z + 2), Ogre::Vector3(75, 0, z + 2), 11, 12); // muzzle's swell
    rod(m, Ogre::Vector3(-58, 0, z), Ogre::Vector3(-46, 0, z), 12, 12);       // breech's ring
    sphere(m, Ogre::Vector3(-63, 0, z), 5);                                   // its knob
    rod(m, Ogre::Vector3(2, -15, z), Ogre::Vector3(2, 15, z), 3.5f, 8);       // trunnions
}

void buildCannonCarriage(Ogre::ManualObject* m)
{
    for (const float y : {-13.0f, 13.0f}) // the cheeks
        turnedBox(m, Ogre::Vector3(-22, y, -10), Ogre::Vector3(92, 5, 16), aboutY(-17));
    box(m, Ogre::Vector3(-64, 0, -26), Ogre::Vector3(14, 30, 8)); // the trail's end
    rod(m, Ogre::Vector3(2, -38, -2), Ogre::Vector3(2, 38, -2), 3, 8); // axle
    for (const float y : {-32.0f, 32.0f})
    {
        const Ogre::Vector3 hub(2, y, -2);
        const int steps = 16;
        for (int i = 0; i < steps; ++i)
        {
            const float a0 = Ogre::Math::TWO_PI * i / steps, a1 = Ogre::Math::TWO_PI * (i + 1) / steps;
            rod(m, hub + Ogre::Vector3(25 * std::cos(a0), 0, 25 * std::sin(a0)),
                hub + Ogre::Vector3(25 * std::cos(a1), 0, 25 * std::sin(a1)), 3, 6);
        }
        for (int i = 0; i < 6; ++i)
        {
            const float a = Ogre::Math::PI * i / 3;
            rod(m, hub, hub + Ogre::Vector3(24 * std::cos(a), 0, 24 * std::sin(a)), 1.5f, 4);
        }
        rod(m, hub - Ogre::Vector3(0, 4, 0), hub + Ogre::Vector3(0, 4, 0), 6, 8);
    }
}

// A stone altar in the unit box: a foot, its block and a wider slab on top.
void buildAltar(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, -0.44f), Ogre::Vector3(0.96f, 0.96f, 0.12f));
    box(m, Ogre::Vector3(0, 0, -0.04f), Ogre::Vector3(0.84f, 0.84f, 0.68f));
    box(m, Ogre::Vector3(0, 0, 0.41f), Ogre::Vector3(1.0f, 1.0f, 0.18f));
}

// A bird figure on its round base: a body of two balls, the head before it
// with its beak along +X, the tail raised behind.
void buildBird(Ogre::ManualObject* m)
{
    drum(m, 3.2f, 0.0f, 1.2f, 16);                                                     // base
    rod(m, Ogre::Vector3(0, 0, 1.2f), Ogre::Vector3(0, 0, 3.6f), 0.5f, 6);             // leg
    sphere(m, Ogre::Vector3(0, 0, 6.0f), 3.0f);                                        // breast
    sphere(m, Ogre::Vector3(-2.2f, 0, 6.6f), 2.4f);                                    // back
    sphere(m, Ogre::Vector3(3.0f, 0, 9.3f), 2.0f);                                     // head
    rod(m, Ogre::Vector3(4.7f, 0, 9.3f), Ogre::Vector3(6.8f, 0, 9.0f), 0.45f, 6);      // beak
    turnedBox(m, Ogre::Vector3(-5.2f, 0, 7.6f), Ogre::Vector3(3.6f, 2.4f, 0.6f), aboutY(25.0f)); // tail
}

// An old syringe lying on its side along X: the thick glass barrel with its
// finger grip, the plunger out behind it with its thumb rest, the hub and
// the needle ahead along +X.
void buildSyringe(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-4.5f, 0, 1.5f), Ogre::Vector3(4.0f, 0, 1.5f), 1.5f, 12);     // barrel
    box(m, Ogre::Vector3(-4.8f, 0, 1.5f), Ogre::Vector3(0.6f, 5.0f, 3.0f));             // finger grip
    rod(m, Ogre::Vector3(-5.1f, 0, 1.5f), Ogre::Vector3(-8.5f, 0, 1.5f), 0.5f, 6);     // plunger
    box(m, Ogre::Vector3(-8.8f, 0, 1.5f), Ogre::Vector3(0.6f, 3.0f, 3.0f));             // its thumb rest
    rod(m, Ogre::Vector3(4.0f, 0, 1.5f), Ogre::Vector3(5.2f, 0, 1.5f), 0.7f, 8);       // hub
    rod(m, Ogre::Vector3(5.2f, 0, 1.5f), Ogre::Vector3(9.0f, 0, 1.5f), 0.2f, 4);       // needle
}

// A bolt's hexagonal head on its washer, along Z from its back at the origin.
void buildBolt(Ogre::ManualObject* m)
{
    drum(m, 1.6f, 0.0f, 0.3f, 16); // washer
    drum(m, 1.3f, 0.3f, 1.5f, 6);  // head
}

// A plate of the given thickness whose outline (in the YZ plane, counter-
// clockwise seen from +X, its lowest point at z = 0) is round its centre:
// its face at x = 0 looks along +X, its back at -thickness; the whole
// leans back from its face by lean degrees about its foot's line along Y.
void leaningPlate(Ogre::ManualObject* m, const std::vector<Ogre::Vector2>& outline, const Ogre::Vector2& centre,
                  float thickness, float lean)
{
    const Ogre::Quaternion q = aboutY(-lean);
    auto at = [&](const Ogre::Vector2& p, float x) { return q * Ogre::Vector3(x, p.x, p.y); };
    const size_t n = outline.size();
    for (int side = 0; side < 2; ++side)
    {
        const float x = side == 0 ? 0.0f : -thickness;
        const Ogre::Vector3 normal = q * (side == 0 ? Ogre::Vector3::UNIT_X : Ogre::Vector3::NEGATIVE_UNIT_X);
        const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
        m->position(at(centre, x));
        m->normal(normal);
        m->textureCoord(0.5f, 0.5f);
        for (const Ogre::Vector2& p : outline)
        {
            m->position(at(p, x));
            m->normal(normal);
            m->textureCoord(0.5f, 0.5f);
        }
        for (Ogre::uint32 k = 0; k < n; ++k)
        {
            const Ogre::uint32 a = base + 1 + k, b = base + 1 + static_cast<Ogre::uint32>((k + 1) % n);
            if (side == 0)
                m->triangle(base, a, b);
            else
                m->triangle(base, b, a);
        }
    }
    for (size_t k = 0; k < n; ++k)
    {
        const Ogre::Vector2 p = outline[k], r = outline[(k + 1) % n], edge = r - p;
        const Ogre::Vector3 out = q * Ogre::Vector3(0, edge.y, -edge.x).normalisedCopy();
        quad(m, at(p, 0.0f), at(p, -thickness), at(r, -thickness), at(r, 0.0f), out);
    }
}

// A star-shaped piece standing on two of its five points, leaning back.
void buildStarPiece(Ogre::ManualObject* m)
{
    const float outer = 10.0f, inner = 5.5f;
    const float lift = outer * std::sin(Ogre::Math::DegreesToRadians(54.0f)); // its feet to the ground
    std::vector<Ogre::Vector2> outline;
    for (int k = 0; k < 10; ++k)
    {
        const float radius = k % 2 == 0 ? outer : inner;
        const float angle = Ogre::Math::HALF_PI + Ogre::Math::PI * static_cast<float>(k) / 5.0f;
        outline.emplace_back(radius * std::cos(angle), lift + radius * std::sin(angle));
    }
    leaningPlate(m, outline, Ogre::Vector2(0, lift), 1.5f, 15.0f);
}

// A coin standing on its rim, leaning back.
void buildCoinOnRim(Ogre::ManualObject* m)
{
    const float radius = 2.0f;
    std::vector<Ogre::Vector2> outline;
    for (int k = 0; k < 24; ++k)
    {
        const float angle = -Ogre::Math::HALF_PI + Ogre::Math::TWO_PI * static_cast<float>(k) / 24.0f;
        outline.emplace_back(radius * std::cos(angle), radius + radius * std::sin(angle));
    }
    leaningPlate(m, outline, Ogre::Vector2(0, radius), 0.3f, 15.0f);
}

// Location 2's finds.  A flat thing propped on its lower edge leans back
// from its face, which looks along +X, by kPropLean: a point of the upright
// thing (its face at x = 0, its foot on z = 0 along Y) where the leaning one
// has it, shifted along X so that its foot and top lie evenly round Y.
const float kPropLean = 15.0f;

Ogre::Vector3 propped(const Ogre::Vector3& onThing, float height)
{
    const float back = height * std::sin(Ogre::Degree(kPropLean).valueRadians());
    return aboutY(-kPropLean) * onThing + Ogre::Vector3(0.5f * back, 0, 0);
}

// A compact disc in its paper sleeve, the disc showing in a round window of
// the sleeve's face, its clear hub in the middle.
const float kSleeveSide = 12.5f, kSleeveThickness = 0.4f;

void buildDiscSleeve(Ogre::ManualObject* m)
{
    const float h = kSleeveSide;
    turnedBox(m, propped(Ogre::Vector3(-0.5f * kSleeveThickness, 0, 0.5f * h), h),
              Ogre::Vector3(kSleeveThickness, kSleeveSide, h), aboutY(-kPropLean));
    const Ogre::Vector3 face = aboutY(-kPropLean) * Ogre::Vector3::UNIT_X;
    const Ogre::Vector3 hub = propped(Ogre::Vector3(0, 0, 0.5f * h), h);
    rod(m, hub, hub + face * 0.15f, 0.8f, 16);
}

void buildDiscFace(Ogre::ManualObject* m)
{
    const float h = kSleeveSide;
    const Ogre::Vector3 face = aboutY(-kPropLean) * Ogre::Vector3::UNIT_X;
    const Ogre::Vector3 middle = propped(Ogre::Vector3(0, 0, 0.5f * h), h);
    rod(m, middle, middle + face * 0.08f, 5.0f, 32);
}

// A torch battery standing on its flat end: the wrapped body, and the metal
// of its foot, its top and the button on the top.
const float kBatteryRadius = 1.7f, kBatteryHeight = 6.1f;

void buildBatteryBody(Ogre::ManualObject* m)
{
    drum(m, kBatteryRadius, 0.3f, kBatteryHeight - 0.6f, 20);
}

void buildBatteryMetal(Ogre::ManualObject* m)
{
    drum(m, kBatteryRadius * 0.97f, 0.0f, 0.3f, 20);
    drum(m, kBatteryRadius * 0.97f, kBatteryHeight - 0.6f, kBatteryHeight - 0.4f, 20);
    drum(m, 0.55f, kBatteryHeight - 0.4f, kBatteryHeight, 12);
}

// The torch lying on its side: a barrel from its tail, lying on the floor,
// up to the wider head, whose rim rests on the floor too.
const float kTorchBarrel = 1.6f, kTorchHead = 2.4f;

void buildTorchBody(Ogre::ManualObject* m)
{
    const Ogre::Vector3 tail(0, -8.0f, kTorchBarrel), neck(0, 6.0f, kTorchHead);
    rod(m, tail, neck, kTorchBarrel, 16);
    // The switch on the barrel's top, towards the head, where the barrel's
    // axis has risen to 2.2.
    box(m, Ogre::Vector3(0, 2.5f, 2.2f + kTorchBarrel + 0.2f), Ogre::Vector3(1.2f, 2.0f, 0.8f));
}

void buildTorchHead(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(0, 6.0f, kTorchHead), Ogre::Vector3(0, 10.0f, kTorchHead), kTorchHead, 20);
}

// A glove lying flat: the back of the hand over the palm, the cuff, four
// fingers and the thumb, all resting on the floor or table at z 0.
void buildGlove(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, 1.25f), Ogre::Vector3(9.0f, 10.0f, 2.5f));    // the hand
    box(m, Ogre::Vector3(0, -8.0f, 1.5f), Ogre::Vector3(10.0f, 6.0f, 3.0f)); // the cuff
    const float along[4] = {6.5f, 8.0f, 7.5f, 6.0f};
    for (int i = 0; i < 4; ++i)
    {
        const float x = -3.3f + 2.2f * static_cast<float>(i);
        rod(m, Ogre::Vector3(x, 4.5f, 1.0f), Ogre::Vector3(x, 5.0f + along[i], 1.0f), 1.0f, 10);
    }
    rod(m, Ogre::Vector3(3.5f, -2.0f, 1.2f), Ogre::Vector3(8.0f, 3.5f, 1.2f), 1.2f, 10); // the thumb
}

// A light bulb standing on its screw cap: the round glass over its neck.
void buildBulbGlass(Ogre::ManualObject* m)
{
    drum(m, 1.6f, 2.4f, 4.0f, 16);
    sphere(m, Ogre::Vector3(0, 0, 6.6f), 3.4f);
}

void buildBulbCap(Ogre::ManualObject* m)
{
    drum(m, 1.35f, 0.0f, 2.4f, 16);
}

// A roll of tape standing on its rim, its sides along X: the wound tape
// and, a little proud of both sides, its card core.
void buildTapeRoll(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-1.0f, 0, 5.0f), Ogre::Vector3(1.0f, 0, 5.0f), 5.0f, 24);
}

void buildTapeCore(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-1.05f, 0, 5.0f), Ogre::Vector3(1.05f, 0, 5.0f), 2.8f, 20);
}

// A shard of the artefact: a broken piece of a bronze plaque, its outline
// on the face as (across, up) points round the piece, and a gilt chevron
// inlaid in the face.
const float kShardHeight = 8.0f, kShardThickness = 1.2f;

void buildShardBronze(Ogre::ManualObject* m)
{
    const Ogre::Vector2 outline[] = {{-4.5f, 0.0f}, {4.0f, 0.0f}, {4.5f, 4.2f}, {1.2f, 8.0f}, {-3.6f, 6.2f}};
    const int n = static_cast<int>(sizeof(outline) / sizeof(outline[0]));
    const Ogre::Quaternion lean = aboutY(-kPropLean);
    auto at = [&](const Ogre::Vector2& p, float x) { return propped(Ogre::Vector3(x, p.x, p.y), kShardHeight); };
    const Ogre::Vector3 faceNormal = lean * Ogre::Vector3::UNIT_X;
    // The face and the back, each a fan round its first point.
    for (int i = 1; i + 1 < n; ++i)
    {
        const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
        for (const Ogre::Vector2& p : {outline[0], outline[i], outline[i + 1]})
        {
            m->position(at(p, 0.0f));
            m->normal(faceNormal);
            m->textureCoord(0.5f, 0.5f);
        }
        m->triangle(base, base + 1, base + 2);
        const Ogre::uint32 back = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
        for (const Ogre::Vector2& p : {outline[0], outline[i], outline[i + 1]})
        {
            m->position(at(p, -kShardThickness));
            m->normal(-faceNormal);
            m->textureCoord(0.5f, 0.5f);
        }
        m->triangle(back, back + 2, back + 1);
    }
    // The broken edges round it.
    for (int i = 0; i < n; ++i)
    {
        const Ogre::Vector2 a = outline[i], b = outline[(i + 1) % n];
        const Ogre::Vector2 out = Ogre::Vector2(b.y - a.y, a.x - b.x).normalisedCopy();
        quad(m, at(a, -kShardThickness), at(b, -kShardThickness), at(b, 0.0f), at(a, 0.0f),
             lean * Ogre::Vector3(0, out.x, out.y));
    }
}

void buildShardInlay(Ogre::ManualObject* m)
{
    const Ogre::Vector2 chevron[] = {{-2.6f, 2.0f}, {0.2f, 5.4f}, {2.8f, 2.4f}};
    for (int i = 0; i < 2; ++i)
        rod(m, propped(Ogre::Vector3(0, chevron[i].x, chevron[i].y), kShardHeight),
            propped(Ogre::Vector3(0, chevron[i + 1].x, chevron[i + 1].y), kShardHeight), 0.45f, 8);
}

// Location 2's window, of unit size, its face towards -Y: its frame's four
// bars round the opening and the cross of its glazing bars, which stand back
// from the face as the panes do.
void buildWindowFrame(Ogre::ManualObject* m)
{
    const float bar = 0.07f, edge = 0.5f - bar / 2;
    for (const float z : {-edge, edge})
        box(m, Ogre::Vector3(0, 0, z), Ogre::Vector3(1.0f, 1.0f, bar));
    for (const float x : {-edge, edge})
        box(m, Ogre::Vector3(x, 0, 0), Ogre::Vector3(bar, 1.0f, 1.0f - 2 * bar));
    box(m, Ogre::Vector3(0, 0.1f, 0), Ogre::Vector3(bar * 0.6f, 0.8f, 1.0f - 2 * bar));
    box(m, Ogre::Vector3(0, 0.1f, 0.12f), Ogre::Vector3(1.0f - 2 * bar, 0.8f, bar * 0.6f));
}

void buildWindowGlass(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0.25f, 0), Ogre::Vector3(0.86f, 0.3f, 0.86f));
}

// An oil can: a flat round body on its foot, the cap and the spout rising
// from it towards +X.
void buildOiler(Ogre::ManualObject* m)
{
    drum(m, 4.0f, 0.0f, 5.5f, 16);                                                // body
    drum(m, 2.4f, 5.5f, 7.0f, 12);                                                // shoulder
    rod(m, Ogre::Vector3(0, 0, 6.5f), Ogre::Vector3(8.5f, 0, 17.0f), 0.5f, 6);    // spout
    turnedBox(m, Ogre::Vector3(-4.6f, 0, 4.0f), Ogre::Vector3(1.0f, 1.0f, 5.0f), // thumb press
              aboutY(-20.0f));
}

// An axe lying on its side along X: the handle.
void buildAxeHandle(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-30.0f, 0, 1.6f), Ogre::Vector3(26.0f, 0, 1.6f), 1.6f, 8);
}

// The axe's iron head across the handle's end, its blade widening towards -Y.
void buildAxeHead(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(25.0f, 1.5f, 1.6f), Ogre::Vector3(5.0f, 5.0f, 3.2f));   // eye and poll
    box(m, Ogre::Vector3(25.0f, -4.0f, 1.2f), Ogre::Vector3(6.0f, 6.0f, 2.0f));  // cheek
    box(m, Ogre::Vector3(25.0f, -8.5f, 0.8f), Ogre::Vector3(10.0f, 3.0f, 1.2f)); // blade
}

// A knife lying flat along X: the handle.
void buildKnifeHandle(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(-7.5f, 0, 0.9f), Ogre::Vector3(11.0f, 2.4f, 1.8f));
}

// The knife's steel blade, its edge towards -Y, narrowing to its point.
void buildKnifeBlade(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(-1.5f, 0, 0.9f), Ogre::Vector3(1.0f, 2.8f, 2.0f)); // bolster
    box(m, Ogre::Vector3(4.5f, -0.4f, 0.2f), Ogre::Vector3(11.0f, 3.2f, 0.4f));
    turnedBox(m, Ogre::Vector3(11.0f, 0.1f, 0.2f), Ogre::Vector3(3.6f, 2.0f, 0.4f),
              Ogre::Quaternion(Ogre::Degree(-20.0f), Ogre::Vector3::UNIT_Z));   // point
}

// A journal lying shut: its two covers and spine.
void buildBookCover(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, 0.2f), Ogre::Vector3(15.0f, 21.0f, 0.4f));
    box(m, Ogre::Vector3(0, 0, 2.8f), Ogre::Vector3(15.0f, 21.0f, 0.4f));
    box(m, Ogre::Vector3(-7.3f, 0, 1.5f), Ogre::Vector3(0.6f, 21.0f, 3.0f));
}

// The journal's pages between its covers.
void buildBookPages(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0.1f, 0, 1.5f), Ogre::Vector3(14.4f, 20.4f, 2.2f));
}

// A candlestick: its round foot, the stem and the drip pan.
void buildCandlestickBrass(Ogre::ManualObject* m)
{
    drum(m, 5.0f, 0.0f, 1.2f, 16);                                          // foot
    drum(m, 2.0f, 1.2f, 2.6f, 12);
    rod(m, Ogre::Vector3(0, 0, 2.6f), Ogre::Vector3(0, 0, 13.0f), 1.0f, 8); // stem
    drum(m, 3.5f, 13.0f, 14.0f, 16);                                        // drip pan
}

// The candle standing in the candlestick's pan.
void buildCandlestickCandle(Ogre::ManualObject* m)
{
    drum(m, 1.2f, 14.0f, 25.0f, 12);
    rod(m, Ogre::Vector3(0, 0, 25.0f), Ogre::Vector3(0, 0, 26.0f), 0.15f, 4); // wick
}

// A roll of insulating tape lying flat: a thick ring round its hole.
void buildTape(Ogre::ManualObject* m)
{
    flatRing(m, Ogre::Vector3(0, 0, 1.0f), 3.5f, 3.5f, 2.0f);
    flatRing(m, Ogre::Vector3(0, 0, 1.0f), 3.0f, 3.0f, 2.0f);
    flatRing(m, Ogre::Vector3(0, 0, 1.0f), 3.9f, 3.9f, 1.6f);
}

// A pair of scissors lying flat and shut: the two finger rings at -X, the
// pivot and the blades closed along +X.
void buildScissors(Ogre::ManualObject* m)
{
    flatRing(m, Ogre::Vector3(-6.5f, 2.2f, 0.5f), 2.2f, 1.7f, 1.2f);
    flatRing(m, Ogre::Vector3(-6.5f, -2.2f, 0.5f), 2.2f, 1.7f, 1.2f);
    turnedBox(m, Ogre::Vector3(-2.6f, 1.0f, 0.5f), Ogre::Vector3(3.6f, 1.1f, 1.0f),
              Ogre::Quaternion(Ogre::Degree(-30.0f), Ogre::Vector3::UNIT_Z));
    turnedBox(m, Ogre::Vector3(-2.6f, -1.0f, 0.5f), Ogre::Vector3(3.6f, 1.1f, 1.0f),
              Ogre::Quaternion(Ogre::Degree(30.0f), Ogre::Vector3::UNIT_Z));
    drum(m, 0.7f, 0.0f, 1.1f, 8);                                                  // pivot
    box(m, Ogre::Vector3(5.0f, 0.6f, 0.25f), Ogre::Vector3(10.0f, 1.2f, 0.5f));    // blades
    box(m, Ogre::Vector3(5.0f, -0.6f, 0.75f), Ogre::Vector3(10.0f, 1.2f, 0.5f));
}

// A flat plate whose outline is the polygon round `centre` (a star, a
// wedge), lying in the plane across the unit X axis, `thickness` along it:
// its front and back faces fans from the centre, its rim a quad an edge;
// each point turned by q about the origin.
void plate(Ogre::ManualObject* m, const Ogre::Vector3& centre, const std::vector<Ogre::Vector3>& outline,
           float thickness, const Ogre::Quaternion& q)
{
    const Ogre::Vector3 half(0.5f * thickness, 0, 0);
    for (int side = 0; side < 2; ++side)
    {
        const Ogre::Vector3 n = side ? Ogre::Vector3::NEGATIVE_UNIT_X : Ogre::Vector3::UNIT_X;
        const Ogre::Vector3 off = side ? -half : half;
        const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
        m->position(q * (centre + off));
        m->normal(q * n);
        m->textureCoord(0.5f, 0.5f);
        for (const Ogre::Vector3& p : outline)
        {
            m->position(q * (p + off));
            m->normal(q * n);
            m->textureCoord(0.5f, 0.5f);
        }
        const Ogre::uint32 count = static_cast<Ogre::uint32>(outline.size());
        for (Ogre::uint32 k = 0; k < count; ++k)
        {
            const Ogre::uint32 a = base + 1 + k, b = base + 1 + (k + 1) % count;
            // The outline runs counter-clockwise seen from +X.
            if (side)
                m->triangle(base, b, a);
            else
                m->triangle(base, a, b);
        }
    }
    for (size_t k = 0; k < outline.size(); ++k)
    {
        const Ogre::Vector3 a = outline[k], b = outline[(k + 1) % outline.size()];
        const Ogre::Vector3 out = Ogre::Vector3::UNIT_X.crossProduct(b - a).normalisedCopy() * -1.0f;
        quad(m, q * (a - half), q * (b - half), q * (b + half), q * (a + half), q * out);
    }
}

// Location 6's keys propped on their edges as the magnetic card is: the
// face looks along +X, leaning back by kTempleKeyLean; a key stands on its
// bow at -Y and on its bit at +Y, the shank between them along Y, and is
// 32 cm long.  The bow's outline is given round its middle, counter-
// clockwise seen from +X (where Y grows to the right), its lowest point on
// the ground.
const float kTempleKeyLean = 15.0f, kTempleKeyThickness = 1.4f;

void templeKey(Ogre::ManualObject* m, const std::vector<Ogre::Vector2>& bow, float height)
{
    const Ogre::Quaternion lean = aboutY(-kTempleKeyLean);
    const Ogre::Vector3 centre(0, -7.0f, height);
    std::vector<Ogre::Vector3> outline;
    for (const Ogre::Vector2& p : bow)
        outline.push_back(centre + Ogre::Vector3(0, p.x, p.y));
    plate(m, centre, outline, kTempleKeyThickness, lean);
    turnedBox(m, lean * Ogre::Vector3(0, 5.0f, height), Ogre::Vector3(kTempleKeyThickness, 22.0f, 3.0f), lean);
    // The bit hangs from the shank's end down to the ground, in two steps.
    turnedBox(m, lean * Ogre::Vector3(0, 14.25f, 0.5f * height), Ogre::Vector3(kTempleKeyThickness, 3.5f, height),
              lean);
    turnedBox(m, lean * Ogre::Vector3(0, 10.75f, 0.5f * height + 1.5f),
              Ogre::Vector3(kTempleKeyThickness, 3.5f, height - 3.0f), lean);
}

// The star key: its bow a five-pointed star 18 cm across, one point up,
// standing on the two lower ones.
void buildStarKey(Ogre::ManualObject* m)
{
    const float radius = 9.0f;
    std::vector<Ogre::Vector2> star;
    for (int k = 0; k < 10; ++k)
    {
        const float r = k % 2 == 0 ? radius : 0.42f * radius;
        const float angle = Ogre::Math::HALF_PI + Ogre::Math::PI * static_cast<float>(k) / 5.0f;
        star.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    templeKey(m, star, radius * std::sin(Ogre::Math::PI * 0.3f));
}

// The symbol key: its bow a lozenge 16 cm high standing on its lower
// corner, the symbol raised on its face, a ring round a cross.
void buildSymbolKey(Ogre::ManualObject* m)
{
    const float half = 8.0f;
    templeKey(m, {{0, -half}, {half, 0}, {0, half}, {-half, 0}}, half);
    const Ogre::Quaternion lean = aboutY(-kTempleKeyLean);
    const Ogre::Vector3 face(0.5f * kTempleKeyThickness + 0.4f, -7.0f, half);
    turnedBox(m, lean * face, Ogre::Vector3(0.8f, 1.2f, 8.0f), lean);
    turnedBox(m, lean * face, Ogre::Vector3(0.8f, 8.0f, 1.2f), lean);
    for (int k = 0; k < 12; ++k)
    {
        const float a0 = Ogre::Math::TWO_PI * k / 12.0f, a1 = Ogre::Math::TWO_PI * (k + 1) / 12.0f;
        const float r = 3.0f;
        rod(m, lean * (face + Ogre::Vector3(0, r * std::cos(a0), r * std::sin(a0))),
            lean * (face + Ogre::Vector3(0, r * std::cos(a1), r * std::sin(a1))), 0.45f, 6);
    }
}

// A closed pointed shape round an axis from `base`: rings of (height,
// radius) along the axis, `sides` corners each, turned by `twist` radians;
// a ring of radius 0 is a point.  A gem, a crystal, a pyramid.
void faceted(Ogre::ManualObject* m, const Ogre::Vector3& base, const Ogre::Vector3& axis,
             const std::vector<Ogre::Vector2>& rings, int sides, float twist = 0.0f)
{
    const Ogre::Vector3 up = axis.normalisedCopy();
    const Ogre::Vector3 u = up.perpendicular(), v = up.crossProduct(u);
    auto corner = [&](const Ogre::Vector2& ring, int i) {
        const float a = twist + Ogre::Math::TWO_PI * static_cast<float>(i) / static_cast<float>(sides);
        return base + up * ring.x + (u * std::cos(a) + v * std::sin(a)) * ring.y;
    };
    auto triangle = [&](const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c) {
        const Ogre::Vector3 n = (b - a).crossProduct(c - a).normalisedCopy();
        const Ogre::uint32 first = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
        for (const Ogre::Vector3& p : {a, b, c})
        {
            m->position(p);
            m->normal(n);
            m->textureCoord(0.5f, 0.5f);
        }
        m->triangle(first, first + 1, first + 2);
    };
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (int i = 0; i < sides; ++i)
        {
            const Ogre::Vector3 a = corner(rings[r], i), b = corner(rings[r], i + 1);
            const Ogre::Vector3 c = corner(rings[r + 1], i + 1), d = corner(rings[r + 1], i);
            if (rings[r].y > 0.0f)
                triangle(a, b, c);
            if (rings[r + 1].y > 0.0f)
                triangle(a, c, d);
        }
    // The flat ends.
    for (const size_t r : {size_t(0), rings.size() - 1})
        if (rings[r].y > 0.0f)
            for (int i = 1; i + 1 < sides; ++i)
            {
                if (r == 0)
                    triangle(corner(rings[r], 0), corner(rings[r], i + 1), corner(rings[r], i));
                else
                    triangle(corner(rings[r], 0), corner(rings[r], i), corner(rings[r], i + 1));
            }
}

// The bonus crystal: a cluster of three six-sided crystals on the ground,
// the tallest 12 cm, the two others leaning out from it.
void buildCrystal(Ogre::ManualObject* m)
{
    faceted(m, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Z, {{0, 2.2f}, {9.0f, 2.2f}, {12.0f, 0}}, 6);
    faceted(m, Ogre::Vector3(1.2f, 0.8f, 0), Ogre::Vector3(1.0f, 0.6f, 1.6f), {{0, 1.6f}, {5.5f, 1.6f}, {7.5f, 0}}, 6,
            0.4f);
    faceted(m, Ogre::Vector3(-1.2f, -0.6f, 0), Ogre::Vector3(-0.9f, -0.3f, 1.5f), {{0, 1.4f}, {4.5f, 1.4f}, {6.2f, 0}},
            6, 0.9f);
}

// A piece of the altar's stone pyramid: a small pyramid on its square
// base, 14 cm across and 14 cm high.
void buildPyramid(Ogre::ManualObject* m)
{
    faceted(m, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Z, {{0, 9.9f}, {14.0f, 0}}, 4, Ogre::Math::PI * 0.25f);
}

// A diamond of an idol's eye lying on its table, its point up: the table
// 7.5 cm across, the girdle 12 cm across 2.2 cm over the ground, the
// point 9 cm up.
void buildDiamond(Ogre::ManualObject* m)
{
    faceted(m, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Z, {{0, 3.75f}, {2.2f, 6.0f}, {9.0f, 0}}, 8);
}

// The dragon key: its bow a dragon's head 16 cm high in profile, its horns
// up and back, its jaws open towards the shank.
void buildDragonKey(Ogre::ManualObject* m)
{
    templeKey(m,
              {{-1.0f, -8.0f}, {5.0f, -6.0f}, {8.0f, -1.5f}, {3.5f, -0.5f}, {8.0f, 2.0f}, {4.0f, 5.0f}, {1.0f, 5.5f},
               {-1.0f, 8.0f}, {-3.0f, 5.0f}, {-7.0f, 7.0f}, {-5.0f, 2.5f}, {-7.0f, -3.0f}},
              8.0f);
}

// A side cap lying on its rim: its two sides leaning together to the
// crease along its top, closed at its ends.
void buildSideCap(Ogre::ManualObject* m)
{
    for (const float side : {-1.0f, 1.0f})
        turnedBox(m, Ogre::Vector3(0, 2.2f * side, 4.5f), Ogre::Vector3(26.0f, 0.8f, 9.4f), aboutX(22.0f * side));
    for (const float end : {-1.0f, 1.0f})
        turnedBox(m, Ogre::Vector3(12.6f * end, 0, 3.8f), Ogre::Vector3(0.8f, 6.0f, 7.6f), Ogre::Quaternion::IDENTITY);
}

// A garment folded twice, its fold rounded at +X.
void buildFolded(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(-1.5f, 0, 1.5f), Ogre::Vector3(25.0f, 22.0f, 3.0f));
    box(m, Ogre::Vector3(-1.5f, 0, 4.5f), Ogre::Vector3(25.0f, 21.0f, 3.0f));
    rod(m, Ogre::Vector3(11.0f, -11.0f, 3.0f), Ogre::Vector3(11.0f, 11.0f, 3.0f), 3.0f, 12);
}

// A jacket hanging by its collar's loop from a hook at the origin: the
// body, the sleeves down its sides, the collar and the lapels.
void buildJacket(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, -2.5f, -37.0f), Ogre::Vector3(44.0f, 5.0f, 60.0f));
    for (const float x : {-25.0f, 25.0f})
        turnedBox(m, Ogre::Vector3(x, -3.0f, -35.0f), Ogre::Vector3(10.0f, 5.0f, 54.0f),
                  Ogre::Quaternion(Ogre::Degree(x < 0 ? -4.0f : 4.0f), Ogre::Vector3::UNIT_Y));
    box(m, Ogre::Vector3(0, -3.0f, -5.0f), Ogre::Vector3(18.0f, 6.0f, 6.0f));
    for (const float x : {-5.0f, 5.0f})
        turnedBox(m, Ogre::Vector3(x, -5.3f, -18.0f), Ogre::Vector3(5.0f, 0.6f, 22.0f),
                  Ogre::Quaternion(Ogre::Degree(x < 0 ? 12.0f : -12.0f), Ogre::Vector3::UNIT_Y));
}

// A photograph propped on its long edge and leaning back like the card:
// the border and, a hair before it, the picture.
const float kPhotoWidth = 15.0f, kPhotoHeight = 10.0f, kPhotoThickness = 0.3f;

void buildPhotoBorder(Ogre::ManualObject* m)
{
    turnedBox(m, aboutY(-kCardLean) * Ogre::Vector3(-0.5f * kPhotoThickness, 0, 0.5f * kPhotoHeight),
              Ogre::Vector3(kPhotoThickness, kPhotoWidth, kPhotoHeight), aboutY(-kCardLean));
}

void buildPhotoPicture(Ogre::ManualObject* m)
{
    turnedBox(m, aboutY(-kCardLean) * Ogre::Vector3(0.05f, 0, 0.5f * kPhotoHeight),
              Ogre::Vector3(0.1f, kPhotoWidth - 2.0f, kPhotoHeight - 2.0f), aboutY(-kCardLean));
}

// A drill standing on its battery: the grip up from it, the body across
// the grip's top, the chuck and the bit ahead.
void buildDrill(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(-2.0f, 0, 2.5f), Ogre::Vector3(10.0f, 7.0f, 5.0f));
    turnedBox(m, Ogre::Vector3(-1.0f, 0, 10.5f), Ogre::Vector3(4.5f, 4.0f, 12.0f), aboutY(-12));
    box(m, Ogre::Vector3(1.0f, 0, 18.5f), Ogre::Vector3(17.0f, 5.5f, 7.0f));
    rod(m, Ogre::Vector3(9.5f, 0, 18.5f), Ogre::Vector3(13.0f, 0, 18.5f), 1.6f, 10);
    rod(m, Ogre::Vector3(13.0f, 0, 18.5f), Ogre::Vector3(20.0f, 0, 18.5f), 0.4f, 6);
    box(m, Ogre::Vector3(3.5f, 0, 12.0f), Ogre::Vector3(1.5f, 1.5f, 2.0f)); // trigger
}

// A hand saw lying flat: the blade narrowing to its tip, its back straight
// along +Y and its teeth along -Y, and the handle at -X.
void buildSaw(Ogre::ManualObject* m)
{
    const float t = 0.4f;
    const Ogre::Vector3 n = Ogre::Vector3::UNIT_Z;
    // The blade: a quad from the heel (-14, 12 deep) to the tip (38, 6 deep)
    // and its sides.
    const Ogre::Vector3 heelBack(-14.0f, 5.0f, t), heelTooth(-14.0f, -7.0f, t), tipBack(38.0f, 5.0f, t),
        tipTooth(38.0f, -1.0f, t);
    quad(m, heelTooth, tipTooth, tipBack, heelBack, n);
    const Ogre::Vector3 down(0, 0, -t);
    quad(m, heelBack + down, tipBack + down, tipTooth + down, heelTooth + down, -n);
    quad(m, heelTooth + down, tipTooth + down, tipTooth, heelTooth, Ogre::Vector3(0.11f, -0.99f, 0));
    quad(m, tipBack + down, heelBack + down, heelBack, tipBack, Ogre::Vector3::UNIT_Y);
    quad(m, tipTooth + down, tipBack + down, tipBack, tipTooth, Ogre::Vector3::UNIT_X);
    // The handle: a grip and its closed loop.
    box(m, Ogre::Vector3(-18.0f, -1.0f, 1.25f), Ogre::Vector3(8.0f, 14.0f, 2.5f));
    box(m, Ogre::Vector3(-24.0f, -1.0f, 1.25f), Ogre::Vector3(3.0f, 12.0f, 2.5f));
}

// Wire cutters lying: the jaws ahead of the pivot, the two handles
// spreading behind it, each in its grip.
void buildCutters(Ogre::ManualObject* m)
{
    drum(m, 1.4f, 0.0f, 1.6f, 12);
    for (const float side : {-1.0f, 1.0f})
    {
        turnedBox(m, Ogre::Vector3(2.8f, 0.5f * side, 0.8f), Ogre::Vector3(5.0f, 1.2f, 1.4f),
                  Ogre::Quaternion(Ogre::Degree(-6.0f * side), Ogre::Vector3::UNIT_Z));
        rod(m, Ogre::Vector3(0, 0.6f * side, 0.8f), Ogre::Vector3(-5.0f, 1.2f * side, 0.8f), 0.6f, 8);
        rod(m, Ogre::Vector3(-5.0f, 1.2f * side, 0.9f), Ogre::Vector3(-15.0f, 3.2f * side, 0.9f), 0.9f, 10);
    }
}

// A hammer lying: the handle, the head across its end and its face.
void buildHammer(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-16.0f, 0, 1.6f), Ogre::Vector3(13.0f, 0, 1.6f), 1.3f, 10);
    box(m, Ogre::Vector3(14.0f, 1.0f, 1.6f), Ogre::Vector3(3.2f, 9.0f, 3.2f));
    rod(m, Ogre::Vector3(14.0f, -3.5f, 1.6f), Ogre::Vector3(14.0f, -6.5f, 1.6f), 1.6f, 10);
}

// A piece of the snake figure lying flat: its body bends from -X to +X
// through an S, a rod from point to point.
void buildSnakePiece(Ogre::ManualObject* m)
{
    const int steps = 12;
    const float radius = 2.2f;
    auto at = [&](int i) {
        const float x = -11.0f + 22.0f * static_cast<float>(i) / steps;
        return Ogre::Vector3(x, 3.5f * std::sin(Ogre::Math::PI * x / 11.0f), radius);
    };
    for (int i = 0; i < steps; ++i)
        rod(m, at(i), at(i + 1), radius, 10);
}

// Location 5's furniture and fittings at the hot spots, each in the unit
// cube round the origin, so that a room's row gives it its size (s=) as
// the box that stood there had it; the front of a thing that stands
// against a wall is its -Y face.

// A flat outline in the XZ plane round the origin, `thickness` along Y.
void flatInXZ(Ogre::ManualObject* m, const std::vector<Ogre::Vector2>& outline, const Ogre::Vector2& centre,
              float thickness)
{
    // The plate's outline runs in its YZ plane, counter-clockwise seen from
    // +X; turned a quarter about Z, its Y goes to -X and its X to Y.
    std::vector<Ogre::Vector3> yz;
    for (const Ogre::Vector2& p : outline)
        yz.emplace_back(0, -p.x, p.y);
    std::reverse(yz.begin(), yz.end());
    plate(m, Ogre::Vector3(0, -centre.x, centre.y), yz, thickness,
          Ogre::Quaternion(Ogre::Degree(90.0f), Ogre::Vector3::UNIT_Z));
}

// A wardrobe: its body and the two leaves of its doors on the front.
void buildL5WardrobeBody(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0.015f, 0.02f), Ogre::Vector3(1.0f, 0.97f, 0.96f));  // body
    box(m, Ogre::Vector3(0, 0.015f, -0.48f), Ogre::Vector3(0.98f, 0.95f, 0.04f)); // plinth
    for (const float x : {-0.246f, 0.246f})
        box(m, Ogre::Vector3(x, -0.485f, 0.03f), Ogre::Vector3(0.48f, 0.03f, 0.9f)); // door leaves
}

// The wardrobe's handles, dark metal on its leaves by the middle.
void buildL5WardrobeHandles(Ogre::ManualObject* m)
{
    for (const float x : {-0.045f, 0.045f})
        box(m, Ogre::Vector3(x, -0.51f, 0.08f), Ogre::Vector3(0.02f, 0.03f, 0.12f));
}

// A door leaf, thin along Y: the leaf with a raised panel on each face.
void buildL5DoorLeaf(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3::ZERO, Ogre::Vector3(1.0f, 0.8f, 1.0f));
    for (const float z : {-0.24f, 0.24f})
        for (const float y : {-0.42f, 0.42f})
            box(m, Ogre::Vector3(-0.05f, y, z), Ogre::Vector3(0.7f, 0.12f, 0.4f));
}

// The door's handle and its plate on both faces at its +X edge.
void buildL5DoorHandle(Ogre::ManualObject* m)
{
    for (const float y : {-1.0f, 1.0f})
    {
        box(m, Ogre::Vector3(0.4f, 0.45f * y, 0.02f), Ogre::Vector3(0.05f, 0.1f, 0.12f));   // plate
        box(m, Ogre::Vector3(0.36f, 0.6f * y, 0.05f), Ogre::Vector3(0.12f, 0.3f, 0.025f));  // lever
    }
}

// An open carton: its floor and four sides, the flaps of its two long
// sides folded out and down.
void buildL5OpenBox(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, -0.48f), Ogre::Vector3(1.0f, 1.0f, 0.04f));
    for (const float s : {-1.0f, 1.0f})
    {
        box(m, Ogre::Vector3(0.48f * s, 0, 0), Ogre::Vector3(0.04f, 1.0f, 1.0f));
        box(m, Ogre::Vector3(0, 0.48f * s, 0), Ogre::Vector3(0.92f, 0.04f, 1.0f));
        turnedBox(m, Ogre::Vector3(0.55f * s, 0, 0.42f), Ogre::Vector3(0.03f, 0.96f, 0.2f),
                  Ogre::Quaternion(Ogre::Degree(-40.0f * s), Ogre::Vector3::UNIT_Y));
    }
}

// A chest: its body and its lid a little wider over it.
void buildL5ChestWood(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, -0.16f), Ogre::Vector3(0.96f, 0.96f, 0.68f));
    box(m, Ogre::Vector3(0, 0, 0.34f), Ogre::Vector3(1.0f, 1.0f, 0.32f));
}

// The chest's iron: two bands over it, its lock on the front.
void buildL5ChestIron(Ogre::ManualObject* m)
{
    for (const float x : {-0.3f, 0.3f})
    {
        box(m, Ogre::Vector3(x, 0, 0.505f), Ogre::Vector3(0.06f, 1.0f, 0.01f));
        box(m, Ogre::Vector3(x, -0.505f, 0.0f), Ogre::Vector3(0.06f, 0.01f, 1.0f));
        box(m, Ogre::Vector3(x, 0.505f, 0.0f), Ogre::Vector3(0.06f, 0.01f, 1.0f));
    }
    box(m, Ogre::Vector3(0, -0.51f, 0.16f), Ogre::Vector3(0.1f, 0.02f, 0.16f));
}

// A stack of tiles, each a little askew on the one under it.
void buildL5Tiles(Ogre::ManualObject* m)
{
    for (int i = 0; i < 4; ++i)
    {
        const float off = i % 2 ? 0.012f : -0.012f;
        box(m, Ogre::Vector3(off, -off, -0.375f + 0.25f * static_cast<float>(i)), Ogre::Vector3(0.97f, 0.97f, 0.23f));
    }
}

// A round rod along X, a cable or a roll.
void buildL5Rod(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-0.5f, 0, 0), Ogre::Vector3(0.5f, 0, 0), 0.5f, 16);
}

// A boat's sail: a triangle, its luff up the mast at -X, its foot along
// the boom at the bottom.
void buildL5Sail(Ogre::ManualObject* m)
{
    flatInXZ(m, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}, Ogre::Vector2(-1.0f / 6.0f, -1.0f / 6.0f), 1.0f);
}

// A five-pointed star, one point up, flat on a wall.
void buildL5StarSign(Ogre::ManualObject* m)
{
    std::vector<Ogre::Vector2> outline;
    for (int k = 0; k < 10; ++k)
    {
        const float radius = k % 2 == 0 ? 0.5f : 0.21f;
        const float angle = Ogre::Math::HALF_PI + Ogre::Math::PI * static_cast<float>(k) / 5.0f;
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    flatInXZ(m, outline, Ogre::Vector2::ZERO, 1.0f);
}

// A rolling shutter, thin along Y: its slats one over the other, its
// bottom bar.
void buildL5Shutter(Ogre::ManualObject* m)
{
    const int slats = 9;
    for (int i = 0; i < slats; ++i)
        box(m, Ogre::Vector3(0, i % 2 ? 0.1f : -0.1f, -0.5f + (static_cast<float>(i) + 0.5f) / slats),
            Ogre::Vector3(1.0f, 0.8f, 0.9f / slats));
    box(m, Ogre::Vector3(0, 0, -0.47f), Ogre::Vector3(1.0f, 1.0f, 0.06f));
}

// A sword lying flat: the blade along +X from the cross guard, which holds
// it off the ground, the grip and the pommel towards -X.
void buildSword(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(22.0f, 0, 1.3f), Ogre::Vector3(44.0f, 4.4f, 0.8f));                           // blade
    turnedBox(m, Ogre::Vector3(45.5f, 0, 1.3f), Ogre::Vector3(3.1f, 3.1f, 0.8f),
              Ogre::Quaternion(Ogre::Degree(45), Ogre::Vector3::UNIT_Z));                               // point
    box(m, Ogre::Vector3(-1.0f, 0, 1.3f), Ogre::Vector3(2.0f, 15.0f, 2.6f));                            // guard
    rod(m, Ogre::Vector3(-2.0f, 0, 1.3f), Ogre::Vector3(-12.0f, 0, 1.3f), 1.1f, 8);                    // grip
    sphere(m, Ogre::Vector3(-13.5f, 0, 1.8f), 1.8f);                                                     // pommel
}

// A round shield lying on its back: the board, a rim round it and the boss.
void buildShield(Ogre::ManualObject* m)
{
    drum(m, 15.0f, 0.0f, 1.6f, 24);
    flatRing(m, Ogre::Vector3(0, 0, 1.6f), 14.4f, 14.4f, 1.2f);
    sphere(m, Ogre::Vector3(0, 0, 1.6f), 4.0f);
}

// A round helmet on its rim: the bowl over its band, a crest from front to
// back and a nose guard at the front (+X).
void buildHelmet(Ogre::ManualObject* m)
{
    drum(m, 8.0f, 0.0f, 3.0f, 20);                                                  // band
    sphere(m, Ogre::Vector3(0, 0, 3.0f), 7.8f);                                    // bowl
    box(m, Ogre::Vector3(0, 0, 10.0f), Ogre::Vector3(12.0f, 1.2f, 2.0f));          // crest
    box(m, Ogre::Vector3(8.2f, 0, 1.5f), Ogre::Vector3(0.8f, 2.0f, 6.0f));         // nose guard
}

// A piece of stained glass propped on its lower edge, leaning back by
// kGlassLean: its outline in the plane of its face (y across, z up) made a
// slab kGlassThickness thick behind the face.
const float kGlassLean = 15.0f, kGlassThickness = 0.6f;

void buildGlassShard(Ogre::ManualObject* m)
{
    const Ogre::Vector2 outline[] = {{-9.0f, 0.0f}, {7.0f, 0.0f}, {9.0f, 6.0f}, {2.0f, 14.0f}, {-6.0f, 11.0f}};
    const int n = sizeof(outline) / sizeof(outline[0]);
    const Ogre::Quaternion lean = aboutY(-kGlassLean);
    auto at = [&](int i, float x) { return lean * Ogre::Vector3(x, outline[i % n].x, outline[i % n].y); };
    const float front = 0.0f, back = -kGlassThickness;
    for (const float x : {front, back})
    {
        const Ogre::Vector3 normal = lean * (x == front ? Ogre::Vector3::UNIT_X : Ogre::Vector3::NEGATIVE_UNIT_X);
        const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
        for (int i = 0; i < n; ++i)
        {
            m->position(at(i, x));
            m->normal(normal);
            m->textureCoord(0.5f + outline[i].x / 18.0f, 1.0f - outline[i].y / 14.0f);
        }
        for (int i = 1; i + 1 < n; ++i)
            if (x == front)
                m->triangle(base, base + i, base + i + 1);
            else
                m->triangle(base, base + i + 1, base + i);
    }
    for (int i = 0; i < n; ++i)
    {
        const Ogre::Vector2 edge = outline[(i + 1) % n] - outline[i];
        const Ogre::Vector3 normal = lean * Ogre::Vector3(0, edge.y, -edge.x).normalisedCopy();
        quad(m, at(i, back), at(i + 1, back), at(i + 1, front), at(i, front), normal);
    }
}

// A power unit on its base: the case, a grip along the top between two
// posts and a terminal at each end.
void buildPowerUnit(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, 5.0f), Ogre::Vector3(20.0f, 12.0f, 10.0f));
    for (const float x : {-4.0f, 4.0f})
        box(m, Ogre::Vector3(x, 0, 11.0f), Ogre::Vector3(1.5f, 2.0f, 2.0f));
    box(m, Ogre::Vector3(0, 0, 12.4f), Ogre::Vector3(9.5f, 2.0f, 1.2f));
    for (const float x : {-8.0f, 8.0f})
        rod(m, Ogre::Vector3(x, 3.5f, 10.0f), Ogre::Vector3(x, 3.5f, 11.8f), 1.1f, 8);
}

// A crystal lying on its side: a six-sided prism along X from its broken
// base to the foot of its point, and the point's six faces.
void buildCrystalPrism(Ogre::ManualObject* m)
{
    const float radius = 3.0f, base = -5.0f, foot = 5.0f, tip = 10.0f;
    const float axisZ = radius * std::cos(Ogre::Math::PI / 6.0f); // a face, not an edge, on the ground
    auto rim = [&](int i, float x) {
        const float a = Ogre::Math::TWO_PI * (static_cast<float>(i) + 0.5f) / 6.0f;
        return Ogre::Vector3(x, radius * std::sin(a), axisZ + radius * std::cos(a));
    };
    const Ogre::Vector3 apex(tip, 0, axisZ), bottom(base, 0, axisZ);
    for (int i = 0; i < 6; ++i)
    {
        const Ogre::Vector3 side = (rim(i, 0) + rim(i + 1, 0) - 2.0f * Ogre::Vector3(0, 0, axisZ)).normalisedCopy();
        quad(m, rim(i + 1, base), rim(i, base), rim(i, foot), rim(i + 1, foot), side);
        for (const bool point : {true, false})
        {
            const Ogre::Vector3 a = point ? rim(i + 1, foot) : rim(i, base);
            const Ogre::Vector3 b = point ? rim(i, foot) : rim(i + 1, base);
            const Ogre::Vector3 c = point ? apex : bottom;
            const Ogre::Vector3 normal = (b - a).crossProduct(c - a).normalisedCopy();
            const Ogre::uint32 first = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
            for (const Ogre::Vector3& p : {a, b, c})
            {
                m->position(p);
                m->normal(normal);
                m->textureCoord(0.5f, 0.5f);
            }
            m->triangle(first, first + 1, first + 2);
        }
    }
}

// Location 4: footprints, test tubes, darts.
//
// A flat plate whose outline (counter-clockwise seen from its top, round
// its middle) lies in the XY plane of its own frame from z0 to z1, placed
// by q and then moved by offset.
void outlinePlate(Ogre::ManualObject* m, const std::vector<Ogre::Vector2>& outline, float z0, float z1,
                  const Ogre::Quaternion& q = Ogre::Quaternion::IDENTITY,
                  const Ogre::Vector3& offset = Ogre::Vector3::ZERO)
{
    Ogre::Vector2 middle = Ogre::Vector2::ZERO;
    for (const Ogre::Vector2& p : outline)
        middle += p;
    middle /= static_cast<float>(outline.size());
    auto at = [&](const Ogre::Vector2& p, float z) { return offset + q * Ogre::Vector3(p.x, p.y, z); };
    const Ogre::uint32 n = static_cast<Ogre::uint32>(outline.size());
    for (const float z : {z0, z1})
    {
        const Ogre::Vector3 normal = q * (z == z1 ? Ogre::Vector3::UNIT_Z : Ogre::Vector3::NEGATIVE_UNIT_Z);
        const Ogre::uint32 base = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
        m->position(at(middle, z));
        m->normal(normal);
        m->textureCoord(0.5f, 0.5f);
        for (const Ogre::Vector2& p : outline)
        {
            m->position(at(p, z));
            m->normal(normal);
            m->textureCoord(0.5f, 0.5f);
        }
        for (Ogre::uint32 k = 0; k < n; ++k)
        {
            const Ogre::uint32 a = base + 1 + k, b = base + 1 + (k + 1) % n;
            if (z == z1)
                m->triangle(base, a, b);
            else
                m->triangle(base, b, a);
        }
    }
    for (Ogre::uint32 k = 0; k < n; ++k)
    {
        const Ogre::Vector2 p = outline[k], r = outline[(k + 1) % n], edge = r - p;
        const Ogre::Vector3 out = q * Ogre::Vector3(edge.y, -edge.x, 0).normalisedCopy();
        quad(m, at(p, z0), at(r, z0), at(r, z1), at(p, z1), out);
    }
}

// A boot's print, its toe at +X: the sole from the ball of the foot to the
// instep, and the heel apart behind it.
void buildFootprint(Ogre::ManualObject* m)
{
    const float thickness = 0.3f;
    outlinePlate(m,
                 {{14.0f, 0.5f}, {13.2f, 2.8f}, {11.0f, 4.6f}, {7.5f, 5.2f}, {3.5f, 4.6f}, {0.0f, 3.6f},
                  {-3.0f, 3.4f}, {-3.0f, -3.0f}, {0.0f, -3.4f}, {3.5f, -4.2f}, {7.5f, -5.0f}, {11.0f, -4.6f},
                  {13.2f, -3.0f}},
                 0.0f, thickness);
    outlinePlate(m,
                 {{-5.5f, -3.3f}, {-5.5f, 3.3f}, {-9.0f, 3.7f}, {-12.5f, 3.2f}, {-14.0f, 1.5f}, {-14.0f, -1.5f},
                  {-12.5f, -3.1f}, {-9.0f, -3.6f}},
                 0.0f, thickness);
}

// A test tube lying along X with its lip on the ground, stoppered: the
// liquid fills it from its round bottom at -X to a little short of the
// glass of its mouth at +X, which holds the cork.
const float kTubeRadius = 0.9f, kTubeLip = 1.05f;
const int kTubeSides = 14;
// The axis's height: the lip's lowest edge, a side's middle, on the ground.
const float kTubeAxis = kTubeLip * std::cos(Ogre::Math::PI / kTubeSides);

void buildTubeGlass(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(2.5f, 0, kTubeAxis), Ogre::Vector3(7.0f, 0, kTubeAxis), kTubeRadius, kTubeSides);
    rod(m, Ogre::Vector3(7.0f, 0, kTubeAxis), Ogre::Vector3(7.5f, 0, kTubeAxis), kTubeLip, kTubeSides);
}

void buildTubeLiquid(Ogre::ManualObject* m)
{
    sphere(m, Ogre::Vector3(-6.6f, 0, kTubeAxis), kTubeRadius);
    rod(m, Ogre::Vector3(-6.6f, 0, kTubeAxis), Ogre::Vector3(2.5f, 0, kTubeAxis), kTubeRadius, kTubeSides);
}

void buildTubeCork(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(7.5f, 0, kTubeAxis), Ogre::Vector3(8.8f, 0, kTubeAxis), 0.85f, 12);
}

// A dart lying along X, its point at +X: it rests on the lowest of its four
// crossed flights, which stand up, down and to the sides of its shaft.
const float kDartFlight = 2.2f;

void buildDartMetal(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-0.5f, 0, kDartFlight), Ogre::Vector3(5.0f, 0, kDartFlight), 0.45f, 12); // barrel
    rod(m, Ogre::Vector3(5.0f, 0, kDartFlight), Ogre::Vector3(8.0f, 0, kDartFlight), 0.13f, 6);   // point
}

void buildDartFlights(Ogre::ManualObject* m)
{
    const Ogre::Vector3 axis(0, 0, kDartFlight);
    rod(m, Ogre::Vector3(-3.5f, 0, kDartFlight), Ogre::Vector3(-0.5f, 0, kDartFlight), 0.25f, 8);
    // A flight from the shaft out to its back corner, as wide as the whole
    // flight reaches on either side; the second stands across the first.
    const std::vector<Ogre::Vector2> flight = {
        {-3.5f, -0.4f}, {-3.5f, 0.4f}, {-6.0f, kDartFlight}, {-8.0f, kDartFlight},
        {-8.0f, -kDartFlight}, {-6.0f, -kDartFlight}};
    outlinePlate(m, flight, -0.05f, 0.05f, Ogre::Quaternion::IDENTITY, axis);
    outlinePlate(m, flight, -0.05f, 0.05f, Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X), axis);
}

// Location 4: single finds.
// A spade lying flat: the shaft along X on the ground, its cross grip at
// the -X end, the blade flat on the ground beyond its socket at +X.
void buildSpadeShaft(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-48.0f, 0, 1.8f), Ogre::Vector3(22.0f, 0, 1.8f), 1.8f, 10);
    rod(m, Ogre::Vector3(-51.0f, -6.0f, 1.6f), Ogre::Vector3(-51.0f, 6.0f, 1.6f), 1.6f, 8);
}

void buildSpadeBlade(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(20.0f, 0, 2.2f), Ogre::Vector3(27.0f, 0, 1.6f), 2.2f, 10);
    box(m, Ogre::Vector3(39.0f, 0, 0.4f), Ogre::Vector3(26.0f, 20.0f, 0.8f));
    turnedBox(m, Ogre::Vector3(52.0f, 0, 0.4f), Ogre::Vector3(7.0f, 7.0f, 0.8f),
              Ogre::Quaternion(Ogre::Degree(45), Ogre::Vector3::UNIT_Z)); // the blade's rounded point
}

// A knight in armour standing on the origin, facing +X.
void buildKnight(Ogre::ManualObject* m)
{
    for (const float y : {-9.0f, 9.0f})
    {
        box(m, Ogre::Vector3(3.0f, y, 2.5f), Ogre::Vector3(22.0f, 11.0f, 5.0f)); // sabatons
        box(m, Ogre::Vector3(0, y, 26.0f), Ogre::Vector3(13.0f, 12.0f, 42.0f));  // greaves and cuisses
        sphere(m, Ogre::Vector3(4.0f, y, 26.0f), 5.5f);                           // knees
    }
    box(m, Ogre::Vector3(0, 0, 50.0f), Ogre::Vector3(24.0f, 34.0f, 12.0f));      // tassets
    box(m, Ogre::Vector3(0, 0, 74.0f), Ogre::Vector3(26.0f, 36.0f, 36.0f));      // breastplate
    box(m, Ogre::Vector3(2.0f, 0, 74.0f), Ogre::Vector3(26.0f, 28.0f, 30.0f));   // its ridge forward
    for (const float y : {-1.0f, 1.0f})
    {
        sphere(m, Ogre::Vector3(0, 20.0f * y, 88.0f), 8.0f);                                     // pauldrons
        rod(m, Ogre::Vector3(0, 21.0f * y, 84.0f), Ogre::Vector3(5.0f, 22.0f * y, 56.0f), 4.5f); // arms
        sphere(m, Ogre::Vector3(6.0f, 22.0f * y, 53.0f), 4.5f);                                  // gauntlets
    }
    rod(m, Ogre::Vector3(0, 0, 90.0f), Ogre::Vector3(0, 0, 97.0f), 4.5f);
    sphere(m, Ogre::Vector3(0, 0, 103.0f), 7.0f); // head
}

// A large old key propped on its edge, its length along Y and its face
// (+X) leaning back by kPropLean: it rests on its bow's rim at -Y and the
// foot of its bit at +Y, the shaft between them at the bow's middle.
void buildLiftKey(Ogre::ManualObject* m)
{
    const float length = 44.0f, bowRadius = 6.0f, bowThickness = 4.0f, shaft = 1.5f;
    const float axisZ = bowRadius + 0.5f * bowThickness, height = axisZ + bowRadius + 0.5f * bowThickness;
    const float bowY = -0.5f * length + axisZ;
    auto at = [&](float y, float z) { return propped(Ogre::Vector3(-1.0f, y, z), height); };
    const int steps = 16;
    for (int i = 0; i < steps; ++i)
    {
        const float a0 = Ogre::Math::TWO_PI * i / steps, a1 = Ogre::Math::TWO_PI * (i + 1) / steps;
        rod(m, at(bowY + bowRadius * std::cos(a0), axisZ + bowRadius * std::sin(a0)),
            at(bowY + bowRadius * std::cos(a1), axisZ + bowRadius * std::sin(a1)), 0.5f * bowThickness, 6);
    }
    rod(m, at(bowY + axisZ - 1.0f, axisZ), at(0.5f * length, axisZ), shaft, 10);                     // shaft
    turnedBox(m, at(bowY + axisZ + 1.0f, axisZ), Ogre::Vector3(2.4f, 2.5f, 6.0f), aboutY(-kPropLean)); // collar
    turnedBox(m, at(0.5f * length - 4.5f, 0.5f * axisZ), Ogre::Vector3(1.6f, 7.0f, axisZ), aboutY(-kPropLean)); // bit
}

// A video cassette lying flat, its spine (+X) with the label.
const float kCassetteLength = 18.7f, kCassetteWidth = 10.2f, kCassetteHeight = 2.5f;

void buildCassetteShell(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, 0.5f * kCassetteHeight),
        Ogre::Vector3(kCassetteWidth, kCassetteLength, kCassetteHeight));
}

void buildCassetteLabel(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0.5f * kCassetteWidth + 0.05f, 0, 0.5f * kCassetteHeight),
        Ogre::Vector3(0.1f, 14.5f, 1.7f));                                            // spine label
    box(m, Ogre::Vector3(2.0f, 0, kCassetteHeight + 0.05f), Ogre::Vector3(5.0f, 14.5f, 0.1f)); // top label
    for (const float y : {-4.5f, 4.5f})                                               // the reels' windows
        box(m, Ogre::Vector3(-2.2f, y, kCassetteHeight + 0.05f), Ogre::Vector3(3.2f, 3.2f, 0.1f));
}

// Location 3's hot spots' things, whose doors, drawers and pictures are
// location 2's too, each filling the unit box round the origin (half size
// 0.5) as the plain box does, so that its row's scale gives its size: a
// panel stands in the XZ plane, faces towards +Y and -Y, and its fittings
// show on both faces; turned by q (a quarter about Z for a panel in the YZ
// plane) it stands as its row's box does.
void partOf(Ogre::ManualObject* m, const Ogre::Quaternion& q, const Ogre::Vector3& centre, const Ogre::Vector3& size)
{
    turnedBox(m, q * centre, size, q);
}

Ogre::Quaternion aboutZ(float degrees)
{
    return Ogre::Quaternion(Ogre::Degree(degrees), Ogre::Vector3::UNIT_Z);
}

// A cupboard's door: its two panels between the rails and stiles that
// frame them, flush with them, so that the door is solid through its
// thickness: a deep one (a cabinet's sliding block) hides what stands in
// it up to its face.
void buildDoorLeaf(Ogre::ManualObject* m, const Ogre::Quaternion& q)
{
    partOf(m, q, Ogre::Vector3(0, 0, -0.2f), Ogre::Vector3(0.76f, 1.0f, 0.4f));
    partOf(m, q, Ogre::Vector3(0, 0, 0.25f), Ogre::Vector3(0.76f, 1.0f, 0.3f));
}

void buildDoorFrame(Ogre::ManualObject* m, const Ogre::Quaternion& q)
{
    for (const float z : {-0.45f, 0.05f, 0.45f})
        partOf(m, q, Ogre::Vector3(0, 0, z), Ogre::Vector3(0.76f, 1.0f, 0.1f));
    for (const float x : {-0.44f, 0.44f})
        partOf(m, q, Ogre::Vector3(x, 0, 0), Ogre::Vector3(0.12f, 1.0f, 1.0f));
}

// Its brass knob on either face, by its +X edge at the middle rail.
void buildDoorKnob(Ogre::ManualObject* m, const Ogre::Quaternion& q)
{
    partOf(m, q, Ogre::Vector3(0.36f, 0, 0.05f), Ogre::Vector3(0.07f, 1.6f, 0.06f));
}

// A drawer's front: a board with a raised field, and a brass handle across
// its middle on either face.
void buildDrawerFront(Ogre::ManualObject* m, const Ogre::Quaternion& q)
{
    partOf(m, q, Ogre::Vector3::ZERO, Ogre::Vector3(1.0f, 0.7f, 1.0f));
    partOf(m, q, Ogre::Vector3::ZERO, Ogre::Vector3(0.86f, 1.0f, 0.76f));
}

void buildDrawerHandle(Ogre::ManualObject* m, const Ogre::Quaternion& q)
{
    partOf(m, q, Ogre::Vector3::ZERO, Ogre::Vector3(0.36f, 1.6f, 0.12f));
}

// A picture on a wall: its gilt frame, full depth, round the canvas, whose
// sky over its land lies a little within the frame on either face.
void buildPictureFrame(Ogre::ManualObject* m, const Ogre::Quaternion& q)
{
    for (const float z : {-0.45f, 0.45f})
        partOf(m, q, Ogre::Vector3(0, 0, z), Ogre::Vector3(1.0f, 1.0f, 0.1f));
    for (const float x : {-0.45f, 0.45f})
        partOf(m, q, Ogre::Vector3(x, 0, 0), Ogre::Vector3(0.1f, 1.0f, 0.8f));
}

void buildPictureSky(Ogre::ManualObject* m, const Ogre::Quaternion& q)
{
    partOf(m, q, Ogre::Vector3(0, 0, 0.15f), Ogre::Vector3(0.8f, 0.8f, 0.5f));
}

void buildPictureLand(Ogre::ManualObject* m, const Ogre::Quaternion& q)
{
    partOf(m, q, Ogre::Vector3(0, 0, -0.25f), Ogre::Vector3(0.8f, 0.8f, 0.3f));
    partOf(m, q, Ogre::Vector3(-0.12f, 0, 0.0f), Ogre::Vector3(0.3f, 0.8f, 0.2f)); // a hill
}

// A small table: its top and four legs.
void buildSmallTable(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, 0.45f), Ogre::Vector3(1.0f, 1.0f, 0.1f));
    for (const float x : {-0.42f, 0.42f})
        for (const float y : {-0.42f, 0.42f})
            box(m, Ogre::Vector3(x, y, -0.05f), Ogre::Vector3(0.08f, 0.08f, 0.9f));
}

// A serving trolley: its top and lower shelf on four legs, and a wheel
// under each leg.
void buildTrolleyWood(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0, 0.45f), Ogre::Vector3(1.0f, 1.0f, 0.1f));
    box(m, Ogre::Vector3(0, 0, -0.15f), Ogre::Vector3(0.94f, 0.94f, 0.08f));
    for (const float x : {-0.45f, 0.45f})
        for (const float y : {-0.44f, 0.44f})
            box(m, Ogre::Vector3(x, y, 0.02f), Ogre::Vector3(0.06f, 0.08f, 0.76f));
}

void buildTrolleyWheels(Ogre::ManualObject* m)
{
    for (const float x : {-0.45f, 0.45f})
        for (const float y : {-0.44f, 0.44f})
            rod(m, Ogre::Vector3(x - 0.04f, y, -0.42f), Ogre::Vector3(x + 0.04f, y, -0.42f), 0.08f, 10);
}

// A deep round dish on its low foot, its rim rolled round its top.
void buildDish(Ogre::ManualObject* m)
{
    drum(m, 0.3f, -0.5f, -0.36f, 20);
    drum(m, 0.42f, -0.36f, -0.24f, 24);
    drum(m, 0.48f, -0.24f, 0.3f, 24);
    flatRing(m, Ogre::Vector3(0, 0, 0.36f), 0.46f, 0.46f, 0.12f);
}

// A jug: its foot, belly, shoulder, neck and lip round Z, its handle at +X.
void buildJug(Ogre::ManualObject* m)
{
    drum(m, 0.3f, -0.5f, -0.42f, 16);
    drum(m, 0.4f, -0.42f, -0.05f, 16);
    drum(m, 0.32f, -0.05f, 0.1f, 16);
    drum(m, 0.2f, 0.1f, 0.38f, 16);
    drum(m, 0.26f, 0.38f, 0.5f, 16);
    rod(m, Ogre::Vector3(0.2f, 0, 0.3f), Ogre::Vector3(0.46f, 0, 0.24f), 0.04f, 6);
    rod(m, Ogre::Vector3(0.46f, 0, 0.24f), Ogre::Vector3(0.46f, 0, -0.12f), 0.04f, 6);
    rod(m, Ogre::Vector3(0.46f, 0, -0.12f), Ogre::Vector3(0.36f, 0, -0.24f), 0.04f, 6);
}

// A stag's antlers on their shield-shaped board, its back on a wall at +Y.
void buildAntlersBoard(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0, 0.3f, -0.2f), Ogre::Vector3(0.32f, 0.4f, 0.5f));
    box(m, Ogre::Vector3(0, 0.05f, -0.12f), Ogre::Vector3(0.14f, 0.2f, 0.24f)); // the skull's plate
}

void buildAntlers(Ogre::ManualObject* m)
{
    for (const float side : {-1.0f, 1.0f})
    {
        const Ogre::Vector3 root(0.07f * side, -0.05f, 0.0f), bend(0.3f * side, -0.25f, 0.2f),
            tip(0.46f * side, -0.3f, 0.47f);
        rod(m, root, bend, 0.035f, 6);
        rod(m, bend, tip, 0.03f, 6);
        rod(m, root + (bend - root) * 0.4f, Ogre::Vector3(0.1f * side, -0.35f, 0.3f), 0.025f, 6); // brow tine
        rod(m, bend, Ogre::Vector3(0.22f * side, -0.4f, 0.45f), 0.025f, 6);                        // a tine
    }
}

// A telescope's tube along X: the eyepiece at -X, the wider objective at
// +X, the band that holds it on its stand.
void buildTelescope(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-0.5f, 0, 0), Ogre::Vector3(-0.38f, 0, 0), 0.18f, 12);
    rod(m, Ogre::Vector3(-0.38f, 0, 0), Ogre::Vector3(0.28f, 0, 0), 0.36f, 16);
    rod(m, Ogre::Vector3(0.28f, 0, 0), Ogre::Vector3(0.5f, 0, 0), 0.5f, 16);
    rod(m, Ogre::Vector3(-0.06f, 0, 0), Ogre::Vector3(0.06f, 0, 0), 0.42f, 16);
}

// A fire on a fireplace's hearth: the logs crossed on the floor and the
// flames that rise from them.
void buildFireLogs(Ogre::ManualObject* m)
{
    rod(m, Ogre::Vector3(-0.3f, -0.45f, -0.38f), Ogre::Vector3(0.3f, 0.45f, -0.38f), 0.12f, 8);
    rod(m, Ogre::Vector3(0.3f, -0.45f, -0.38f), Ogre::Vector3(-0.3f, 0.45f, -0.38f), 0.12f, 8);
    rod(m, Ogre::Vector3(-0.45f, 0, -0.3f), Ogre::Vector3(0.45f, 0, -0.3f), 0.1f, 8);
}

void buildFireFlames(Ogre::ManualObject* m)
{
    const struct
    {
        float x, y, h, w;
    } tongues[] = {{0, 0, 0.8f, 0.4f}, {-0.15f, -0.2f, 0.6f, 0.3f}, {0.15f, 0.2f, 0.65f, 0.3f}, {0.1f, -0.25f, 0.45f, 0.25f}};
    for (const auto& t : tongues)
    {
        const Ogre::Vector3 foot(t.x, t.y, -0.3f), top(t.x, t.y, -0.3f + t.h);
        for (int k = 0; k < 4; ++k)
        {
            const float a0 = Ogre::Math::HALF_PI * k, a1 = Ogre::Math::HALF_PI * (k + 1);
            const Ogre::Vector3 p0 = foot + Ogre::Vector3(std::cos(a0), std::sin(a0), 0) * t.w * 0.5f;
            const Ogre::Vector3 p1 = foot + Ogre::Vector3(std::cos(a1), std::sin(a1), 0) * t.w * 0.5f;
            const Ogre::Vector3 normal = (p1 - p0).crossProduct(top - p0).normalisedCopy();
            const Ogre::uint32 first = static_cast<Ogre::uint32>(m->getCurrentVertexCount());
            for (const Ogre::Vector3& p : {p0, p1, top})
            {
                m->position(p);
                m->normal(normal);
                m->textureCoord(0.5f, 0.5f);
            }
            m->triangle(first, first + 1, first + 2);
        }
    }
}

// A row of five books standing on a shelf, their spines towards -Y, of
// two heights: the bindings of two colours, each its own sub-mesh.
void buildBooks(Ogre::ManualObject* m, int binding)
{
    const float heights[5] = {0.96f, 0.84f, 1.0f, 0.9f, 0.8f};
    for (int k = binding; k < 5; k += 2)
    {
        const float x = -0.4f + 0.2f * static_cast<float>(k);
        box(m, Ogre::Vector3(x, 0, -0.5f + heights[k] * 0.5f), Ogre::Vector3(0.18f, 1.0f, heights[k]));
    }
}

// A stemmed glass standing on its foot: the foot, the stem and the bowl.
void buildStemGlass(Ogre::ManualObject* m)
{
    drum(m, 0.4f, -0.5f, -0.44f, 16);
    rod(m, Ogre::Vector3(0, 0, -0.44f), Ogre::Vector3(0, 0, -0.1f), 0.06f, 8);
    drum(m, 0.3f, -0.1f, 0.0f, 16);
    drum(m, 0.5f, 0.0f, 0.5f, 16);
}

// A card reader on a wall at its +X side: its box, and the slot down its
// face (-X) with the lamp over it.
void buildReaderBody(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(0.1f, 0, 0), Ogre::Vector3(0.8f, 1.0f, 1.0f));
}

void buildReaderSlot(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(-0.35f, 0, -0.1f), Ogre::Vector3(0.3f, 0.12f, 0.6f));
}

void buildReaderLamp(Ogre::ManualObject* m)
{
    box(m, Ogre::Vector3(-0.35f, 0, 0.36f), Ogre::Vector3(0.3f, 0.3f, 0.14f));
}

// A code panel: its plate and three rows of three keys on either face.
void buildKeypadPlate(Ogre::ManualObject* m, const Ogre::Quaternion& q)
{
    partOf(m, q, Ogre::Vector3::ZERO, Ogre::Vector3(1.0f, 0.6f, 1.0f));
}

void buildKeypadKeys(Ogre::ManualObject* m, const Ogre::Quaternion& q)
{
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            partOf(m, q, Ogre::Vector3(-0.28f + 0.28f * col, 0, 0.3f - 0.26f * row), Ogre::Vector3(0.2f, 1.0f, 0.17f));
}

// Location 6's temple: the things its hot spots stand for.  Bones on the
// floor: a skull lying on its side by two long bones, each a rod with a
// knob at either end, some 45 long, lying in the XY plane on Z = 0.
void buildBones(Ogre::ManualObject* m)
{
    sphere(m, Ogre::Vector3(0, 0, 8.0f), 8.0f);
    box(m, Ogre::Vector3(0, -8.0f, 4.0f), Ogre::Vector3(9.0f, 6.0f, 7.0f)); // jaw
    const Ogre::Vector3 bones[2][2] = {{{-32.0f, -10.0f, 2.5f}, {8.0f, -20.0f, 2.5f}},
                                       {{-26.0f, 14.0f, 2.5f}, {14.0f, 20.0f, 2.5f}}};
    for (const auto& bone : bones)
    {
        rod(m, bone[0], bone[1], 1.8f);
        for (const Ogre::Vector3& end : bone)
            sphere(m, end, 3.0f);
    }
}

// A skull of unit height around the origin, facing -Y: the cranium, the
// face below its front and the jaw under it.
void buildSkull(Ogre::ManualObject* m)
{
    sphere(m, Ogre::Vector3(0, 0.05f, 0.08f), 0.42f);
    box(m, Ogre::Vector3(0, -0.22f, -0.18f), Ogre::Vector3(0.5f, 0.3f, 0.36f));  // face
    box(m, Ogre::Vector3(0, -0.24f, -0.43f), Ogre::Vector3(0.36f, 0.22f, 0.14f)); // jaw
}

// A small balance, 40 across along Y and 26 high: a round foot, its post,
// the beam across its top and a pan hanging from either end.
void buildBalance(Ogre::ManualObject* m)
{
    drum(m, 7.0f, 0.0f, 2.0f, 16);
    rod(m, Ogre::Vector3(0, 0, 2.0f), Ogre::Vector3(0, 0, 25.0f), 1.0f);
    rod(m, Ogre::Vector3(0, -18.0f, 24.0f), Ogre::Vector3(0, 18.0f, 24.0f), 0.8f);
    for (const float y : {-18.0f, 18.0f})
    {
        rod(m, Ogre::Vector3(0, y, 24.0f), Ogre::Vector3(0, y, 12.0f), 0.3f, 6);
        box(m, Ogre::Vector3(0, y, 11.5f), Ogre::Vector3(10.0f, 10.0f, 1.0f));
    }
}

/// A row of n unit cubes along X around the origin, each its own sub-mesh.
std::vector<Builder> row(int n)
{
    std::vector<Builder> cubes;
    for (int k = 0; k < n; ++k)
    {
        const Ogre::Vector3 centre(static_cast<float>(k) - 0.5f * static_cast<float>(n - 1), 0, 0);
        cubes.push_back([centre](Ogre::ManualObject* m) { box(m, centre, Ogre::Vector3::UNIT_SCALE); });
    }
    return cubes;
}

/// A counter of n upright cells side by side along X, 1 by 1 each in the XY
/// plane facing +Z (a camera that looks down -Z sees them upright, +Y up),
/// centred, each a sub-mesh of its own that a script gives a digit's
/// material.
std::vector<Builder> counterCells(int n)
{
    std::vector<Builder> cells;
    for (int k = 0; k < n; ++k)
    {
        const float x0 = static_cast<float>(k) - 0.5f * static_cast<float>(n);
        cells.push_back([x0](Ogre::ManualObject* m) {
            quad(m, {x0, -0.5f, 0}, {x0 + 1, -0.5f, 0}, {x0 + 1, 0.5f, 0}, {x0, 0.5f, 0}, Ogre::Vector3::UNIT_Z);
        });
    }
    return cells;
}

/// Two unit cubes side by side along X and the slab behind them that they
/// lie on, each its own sub-mesh.
std::vector<Builder> chip2()
{
    std::vector<Builder> parts = row(2);
    parts.push_back([](Ogre::ManualObject* m) { box(m, Ogre::Vector3(0, 0, -0.3f), Ogre::Vector3(2.12f, 1.12f, 0.4f)); });
    return parts;
}

/// Three rows of three unit cubes in the XY plane, each its own sub-mesh.
std::vector<Builder> grid3()
{
    std::vector<Builder> cubes;
    for (int k = 0; k < 9; ++k)
    {
        const Ogre::Vector3 centre(static_cast<float>(k % 3) - 1.0f, static_cast<float>(k / 3) - 1.0f, 0);
        cubes.push_back([centre](Ogre::ManualObject* m) { box(m, centre, Ogre::Vector3(0.8f, 0.8f, 1.0f)); });
    }
    return cubes;
}

/// A unit square of cols x rows cells in the XY plane, each its own
/// sub-mesh, row by row from the bottom left.
std::vector<Builder> cells(int cols, int rows)
{
    std::vector<Builder> cubes;
    const Ogre::Vector3 size(0.9f / static_cast<float>(cols), 0.9f / static_cast<float>(rows), 1.0f);
    for (int k = 0; k < cols * rows; ++k)
    {
        const Ogre::Vector3 centre((static_cast<float>(k % cols) + 0.5f) / static_cast<float>(cols) - 0.5f,
                                   (static_cast<float>(k / cols) + 0.5f) / static_cast<float>(rows) - 0.5f, 0);
        cubes.push_back([centre, size](Ogre::ManualObject* m) { box(m, centre, size); });
    }
    return cubes;
}

// Locations 5, 6 and 2: last single finds.

// A door key propped on its edge as the temple's keys stand: its bow a
// round disc 14 cm across.
void buildL56Key(Ogre::ManualObject* m)
{
    const float radius = 7.0f;
    std::vector<Ogre::Vector2> bow;
    for (int k = 0; k < 20; ++k)
    {
        const float angle = Ogre::Math::TWO_PI * static_cast<float>(k) / 20.0f;
        bow.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    templeKey(m, bow, radius);
}

// A tube of glue standing on its cap, as a tube that is kept stands: the
// tube over its shoulder and nozzle, crimped flat at its top.
void buildL56GlueTube(Ogre::ManualObject* m)
{
    drum(m, 0.9f, 2.6f, 3.5f, 10);   // nozzle and shoulder
    drum(m, 1.5f, 3.5f, 12.5f, 14); // tube
    box(m, Ogre::Vector3(0, 0, 13.7f), Ogre::Vector3(0.5f, 3.4f, 2.4f));
}

// The glue's screw cap that it stands on.
void buildL56GlueCap(Ogre::ManualObject* m)
{
    drum(m, 1.1f, 0.0f, 2.6f, 10);
}

/// A panel's sub-meshes, each of one or more of its parts, standing in the
/// XZ plane or turned by that many degrees about Z.
using PanelPart = void (*)(Ogre::ManualObject*, const Ogre::Quaternion&);
std::vector<Builder> panel(std::initializer_list<std::vector<PanelPart>> subMeshes, float degrees)
{
    std::vector<Builder> sections;
    const Ogre::Quaternion q = aboutZ(degrees);
    for (const std::vector<PanelPart>& parts : subMeshes)
        sections.push_back([parts, q](Ogre::ManualObject* m) {
            for (PanelPart part : parts)
                part(m, q);
        });
    return sections;
}

// The rooms' wall: a unit box around the origin whose sides are grids of
// 16 cells along X and Y by 5 up Z.  A wall of 300 to 1700 by 300 cm, the
// box scaled to it, has cells of 20 to 110 by 60 cm on its broad faces, as
// fine as a floor's 62.5 cm, so that a lamp beside it shows its pool on it.
// Its underside, which a piece that stands as a ceiling shows to the lamps
// under it, is a grid of 8 x 8; its top, which no lamp hangs over, one
// quad: every cell costs the room's frame its triangles.
void buildWall(Ogre::ManualObject* m)
{
    auto cellsAlong = [](const Ogre::Vector3& axis) { return std::abs(axis.z) > 0.5f ? 5 : 16; };
    const Ogre::Vector3 sides[4] = {Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Y,
                                    Ogre::Vector3::NEGATIVE_UNIT_Y};
    for (const Ogre::Vector3& n : sides)
    {
        const Ogre::Vector3 u = n.perpendicular(), v = n.crossProduct(u);
        grid(m, (n - u - v) * 0.5f, (n + u - v) * 0.5f, (n - u + v) * 0.5f, n, cellsAlong(u), cellsAlong(v));
    }
    Ogre::Vector3 n = Ogre::Vector3::UNIT_Z;
    Ogre::Vector3 u = n.perpendicular(), v = n.crossProduct(u);
    quad(m, (n - u - v) * 0.5f, (n + u - v) * 0.5f, (n + u + v) * 0.5f, (n - u + v) * 0.5f, n);
    n = Ogre::Vector3::NEGATIVE_UNIT_Z;
    u = n.perpendicular();
    v = n.crossProduct(u);
    grid(m, (n - u - v) * 0.5f, (n + u - v) * 0.5f, (n - u + v) * 0.5f, n, 8, 8);
}

/// The log lines of a mesh section that names a material OGRE does not know.
class UnknownMaterials : public Ogre::LogListener
{
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        if (message.find("Can't assign material") != std::string::npos)
            lines += message + "\n";
    }
    std::string lines;
};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: meshgen <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];

    Ogre::LogManager* logs = new Ogre::LogManager();
    Ogre::Log* log = logs->createLog("meshgen.log", true, false, true);
    UnknownMaterials unknown;
    log->addListener(&unknown);
    int result = 0;
    {
        Ogre::Root* root = new Ogre::Root("", "", "");
        Ogre::HardwareBufferManager* buffers = new Ogre::DefaultHardwareBufferManager();
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::SceneManager* scene = root->createSceneManager();

        // One builder a sub-mesh.
        struct Item
        {
            const char* file;
            const char* material;
            std::vector<Builder> sections;
            /// Materials of the sub-meshes in order, where a mesh names its
            /// own (an entity that keeps them); else all wear `material`.
            std::vector<const char*> materials = {};
        };
        const Item items[] = {
            {"demo_box.mesh", "BaseWhite", {buildBox}},
            {"demo_floor.mesh", "BaseWhite", {buildFloor}},
            {"demo_column.mesh", "BaseWhite", {buildColumn}},
            {"demo_ball.mesh", "BaseWhite", {buildBall}},
            // The plain shapes of the generated rooms, whose entities name
            // their materials themselves.
            {"00_box.mesh", "BaseWhite", {buildBox}},
            {"00_floor.mesh", "BaseWhite", {buildRoomFloor}},
            {"00_ceiling.mesh", "BaseWhite", {buildCeiling}},
            {"00_column.mesh", "BaseWhite", {buildColumn}},
            {"00_ball.mesh", "BaseWhite", {buildBall}},
            {"00_menu_screen.mesh", "BaseWhite", {buildScreen}},
            {"00_gear.mesh", "BaseWhite", {buildGearWheel, buildGearTeeth, buildGearHub, buildGearRing}},
            {"00_lamp.mesh", "BaseWhite", {buildLampStand, buildBall}},
            {"00_machine_lamp.mesh", "BaseWhite", {buildBox, buildMachineLamp}},
            {"04_rubilnik.mesh", "BaseWhite", {buildBox, buildSwitchLamp}},
            {"04_04_rubilnik.mesh", "BaseWhite", {buildSwitchLever}},
            {"04_04_game_line_fill.mesh", "BaseWhite", {buildLengthGauge}},
            {"01_01_game_lamp.mesh", "BaseWhite", {buildLockCountBar}},
            {"00_screen.mesh", "BaseWhite", {buildBox, buildScreenFace}},
            {"00_pillar3.mesh", "BaseWhite", {buildBox, buildPillarBand, buildPillarSign}},
            {"00_tile2.mesh", "BaseWhite", row(2)},
            {"00_tile3.mesh", "BaseWhite", row(3)},
            {"00_tile4.mesh", "BaseWhite", row(4)},
            {"00_tile9.mesh", "BaseWhite", grid3()},
            {"00_chip2.mesh", "BaseWhite", chip2()},
            {"00_tile30.mesh", "BaseWhite", cells(6, 5)},
            {"00_plate.mesh", "BaseWhite", {buildPlate}},
            {"00_plate_front.mesh", "BaseWhite", {buildPlateInFront}},
            {"00_item_plate.mesh", "BaseWhite", {buildItemPlate}},
            {"00_stool_seat.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildPiece(m, ItemPieces::kStoolSeat); }}},
            {"00_stool_leg1.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildPiece(m, ItemPieces::kStoolLegs[0]); }}},
            {"00_stool_leg2.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildPiece(m, ItemPieces::kStoolLegs[1]); }}},
            {"00_stool_leg3.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildPiece(m, ItemPieces::kStoolLegs[2]); }}},
            {"01_01_gear.mesh", "BaseWhite",
             {buildGameGearWheel, buildGameGearTeeth, buildGameGearHub, buildGameGearRing}},
            {"01_01_pipka.mesh", "BaseWhite", {buildGamePin}},
            {"02_03_game_03_tube.mesh", "BaseWhite", {buildTube}},
            {"02_02_game_letter_00.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildLetterPiece(m, 0); }}},
            {"02_02_game_letter_01.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildLetterPiece(m, 1); }}},
            {"02_02_game_letter_02.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildLetterPiece(m, 2); }}},
            {"02_02_game_letter_03.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildLetterPiece(m, 3); }}},
            {"02_02_game_letter_04.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildLetterPiece(m, 4); }}},
            {"02_02_game_letter_05.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildLetterPiece(m, 5); }}},
            {"02_02_game_letter_06.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildLetterPiece(m, 6); }}},
            {"02_02_game_letter_07.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildLetterPiece(m, 7); }}},
            {"02_02_game_letter_08.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildLetterPiece(m, 8); }}},
            {"02_02_game_letter_09.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildLetterPiece(m, 9); }}},
            {"02_02_game_letter_10.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildLetterPiece(m, 10); }}},
            {"04_display.mesh", "BaseWhite", {buildDisplay}},
            {"06_04_game_lead.mesh", "BaseWhite", {buildWeightBody, buildWeightFoot},
             {"06_04_game_lead/body", "06_04_game_lead/foot"}},
            {"06_02_vertelka.mesh", "BaseWhite", {buildDialBody, buildDialPointer},
             {"06_02_vertelka/body", "06_02_vertelka/pointer"}},
            {"06_05_stolbik.mesh", "BaseWhite", {buildBox, buildLaserPillarWindow},
             {"06_05_stolbik/body", "06_05_stolbik/window"}},
            {"06_05_lazer.mesh", "BaseWhite", {buildLaserBeam}},
            {"03_05_game_star.mesh", "BaseWhite", {buildChartStar}},
            {"02_03_game_number.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildNumberWheel(m, 0.09f); }}},
            {"05_01_game_number.mesh", "BaseWhite", {[](Ogre::ManualObject* m) { buildNumberWheel(m, 0.0f); }}},
            {"05_02_score.mesh", "BaseWhite", counterCells(4)},
            {"02_plahka_svet.mesh", "BaseWhite",
             {buildBox, [](Ogre::ManualObject* m) { buildPlateCell(m, 0); },
              [](Ogre::ManualObject* m) { buildPlateCell(m, 1); }, [](Ogre::ManualObject* m) { buildPlateCell(m, 2); }},
             {"orig_02_plahka_svet/orig_02_plahka_svet", "orig_02_plahka_svet/02_nomer1", "orig_02_plahka_svet/02_nomer2",
              "orig_02_plahka_svet/02_nomer3"}},
            {"00_pistol.mesh", "BaseWhite", {buildPistol}},
            {"00_rifle.mesh", "BaseWhite", {buildRifle}},
            {"00_arquebus.mesh", "BaseWhite", {buildArquebus}},
            {"00_halberd.mesh", "BaseWhite", {buildHalberd}},
            {"00_receiver.mesh", "BaseWhite", {buildReceiver}},
            {"00_screwdriver.mesh", "BaseWhite", {buildScrewdriver}},
            {"00_gadget.mesh", "BaseWhite", {buildGadget}},
            {"00_rope_loop.mesh", "BaseWhite", {buildRopeLoop}},
            {"00_gag.mesh", "BaseWhite", {buildGag}},
            {"00_scroll.mesh", "BaseWhite", {buildScroll}},
            {"00_case.mesh", "BaseWhite", {buildCase}},
            {"00_folder.mesh", "BaseWhite", {buildFolder}},
            // Things of locations 2 and 5.
            {"00_key.mesh", "BaseWhite", {buildKey}},
            {"00_switch.mesh", "BaseWhite", {buildSwitch}},
            {"00_projector.mesh", "BaseWhite", {buildProjector}},
            {"00_chair.mesh", "BaseWhite", {buildChair}},
            {"00_laptop.mesh", "BaseWhite", {buildLaptop}},
            {"00_cable_break.mesh", "BaseWhite", {buildCableBreakChar, buildCableBreakCopper},
             {"00_cable_break/char", "00_cable_break/copper"}},
            // Location 3's small things.
            {"00_key_side.mesh", "BaseWhite", {buildKeySide}},
            {"00_wire.mesh", "BaseWhite", {buildWire}},
            {"00_vase.mesh", "BaseWhite", {buildVase}},
            {"00_statuette.mesh", "BaseWhite", {buildStatuette}},
            {"00_lens.mesh", "BaseWhite", {buildLens}},
            {"00_brooch.mesh", "BaseWhite", {buildBrooch}},
            {"00_card.mesh", "BaseWhite", {buildCardBody, buildCardStripe}, {"00_card/body", "00_card/stripe"}},
            // Location 2's finds.
            {"00_l2_disc.mesh", "BaseWhite", {buildDiscSleeve, buildDiscFace},
             {"00_l2_disc/sleeve", "00_l2_disc/disc"}},
            {"00_l2_battery.mesh", "BaseWhite", {buildBatteryBody, buildBatteryMetal},
             {"00_l2_battery/body", "00_l2_battery/metal"}},
            {"00_l2_torch.mesh", "BaseWhite", {buildTorchBody, buildTorchHead},
             {"00_l2_torch/body", "00_l2_torch/head"}},
            {"00_l2_glove.mesh", "BaseWhite", {buildGlove}},
            {"00_l2_bulb.mesh", "BaseWhite", {buildBulbGlass, buildBulbCap}, {"00_l2_bulb/glass", "00_l2_bulb/cap"}},
            {"00_l2_tape.mesh", "BaseWhite", {buildTapeRoll, buildTapeCore}, {"00_l2_tape/tape", "00_l2_tape/core"}},
            {"00_l2_shard.mesh", "BaseWhite", {buildShardBronze, buildShardInlay},
             {"00_l2_shard/bronze", "00_l2_shard/inlay"}},
            // Location 2's furnishings that its hot spots stand for.
            {"00_l2h_door.mesh", "BaseWhite", panel({{buildDoorLeaf, buildDoorFrame}, {buildDoorKnob}}, 0),
             {"00_l2h_door/leaf", "00_l2h_door/handle"}},
            {"00_l2h_drawer.mesh", "BaseWhite", panel({{buildDrawerFront}, {buildDrawerHandle}}, 0),
             {"00_l2h_drawer/front", "00_l2h_drawer/handle"}},
            {"00_l2h_frame.mesh", "BaseWhite", panel({{buildPictureFrame}, {buildPictureSky}, {buildPictureLand}}, 0),
             {"00_l2h_frame/frame", "00_l2h_frame/sky", "00_l2h_frame/land"}},
            {"00_l2h_window.mesh", "BaseWhite", {buildWindowFrame, buildWindowGlass},
             {"00_l2h_window/frame", "00_l2h_window/glass"}},
            // Location 6's people where they wait.
            {"00_man_seated.mesh", "BaseWhite", {buildSeatedManJacket, buildSeatedManTrousers, buildSeatedManSkin},
             {"00_man_seated/jacket", "00_man_seated/trousers", "00_man_seated/skin"}},
            // Location 1's finds.
            {"00_coin.mesh", "BaseWhite", {buildCoin}},
            {"00_cog.mesh", "BaseWhite", {buildCog}},
            {"00_ladder.mesh", "BaseWhite", {buildLadder}},
            {"00_crowbar.mesh", "BaseWhite", {buildCrowbar}},
            // Location 7's story scenes.
            {"07_step_pyramid.mesh", "BaseWhite", {buildStepPyramidStone, buildStepPyramidDoor},
             {"07_step_pyramid/stone", "07_step_pyramid/door"}},
            {"07_tent.mesh", "BaseWhite", {buildTentCanvas, buildTentInside, buildTentPoles},
             {"07_tent/canvas", "07_tent/inside", "07_tent/poles"}},
            {"07_barrel.mesh", "BaseWhite", {buildBarrelWood, buildBarrelHoops}, {"07_barrel/wood", "07_barrel/hoops"}},
            {"07_drum.mesh", "BaseWhite", {buildDrumShell, buildDrumHead}, {"07_drum/shell", "07_drum/head"}},
            {"07_flag.mesh", "BaseWhite", {buildFlagRed, buildFlagGold}, {"07_flag/red", "07_flag/gold"}},
            {"07_bush.mesh", "BaseWhite", {buildBush}},
            {"07_rock.mesh", "BaseWhite", {buildRock}},
            {"07_palm.mesh", "BaseWhite", {buildPalmTrunk, buildPalmFronds}, {"07_palm/trunk", "07_palm/fronds"}},
            {"07_tree.mesh", "BaseWhite", {buildTreeTrunk, buildTreeCrown}, {"07_tree/trunk", "07_tree/crown"}},
            {"07_banner.mesh", "BaseWhite", {buildBannerPole, buildBannerCloth}, {"07_banner/pole", "07_banner/cloth"}},
            {"07_campfire.mesh", "BaseWhite", {buildCampfireStones, buildCampfireLogs, buildCampfireFlames},
             {"07_campfire/stones", "07_campfire/logs", "07_campfire/flames"}},
            {"07_cannon.mesh", "BaseWhite", {buildCannonBarrel, buildCannonCarriage},
             {"07_cannon/barrel", "07_cannon/carriage"}},
            {"07_altar.mesh", "BaseWhite", {buildAltar}},
            {"00_bird.mesh", "BaseWhite", {buildBird}},
            {"00_syringe.mesh", "BaseWhite", {buildSyringe}},
            {"00_bolt.mesh", "BaseWhite", {buildBolt}},
            // Location 5's finds.
            {"00_star_piece.mesh", "BaseWhite", {buildStarPiece}},
            {"00_coin_rim.mesh", "BaseWhite", {buildCoinOnRim}},
            {"00_oiler.mesh", "BaseWhite", {buildOiler}},
            {"00_axe.mesh", "BaseWhite", {buildAxeHandle, buildAxeHead}, {"00_axe/handle", "00_axe/head"}},
            {"00_knife.mesh", "BaseWhite", {buildKnifeHandle, buildKnifeBlade}, {"00_knife/handle", "00_knife/blade"}},
            {"00_book.mesh", "BaseWhite", {buildBookCover, buildBookPages}, {"00_book/cover", "00_book/pages"}},
            {"00_candlestick.mesh", "BaseWhite", {buildCandlestickBrass, buildCandlestickCandle},
             {"00_candlestick/brass", "00_candlestick/candle"}},
            {"00_tape.mesh", "BaseWhite", {buildTape}},
            {"00_scissors.mesh", "BaseWhite", {buildScissors}},
            // Location 6's finds.
            {"00_star_key.mesh", "BaseWhite", {buildStarKey}},
            {"00_symbol_key.mesh", "BaseWhite", {buildSymbolKey}},
            {"00_dragon_key.mesh", "BaseWhite", {buildDragonKey}},
            {"00_crystal.mesh", "BaseWhite", {buildCrystal}},
            {"00_pyramid.mesh", "BaseWhite", {buildPyramid}},
            {"00_diamond.mesh", "BaseWhite", {buildDiamond}},
            {"00_side_cap.mesh", "BaseWhite", {buildSideCap}},
            {"00_folded.mesh", "BaseWhite", {buildFolded}},
            {"00_jacket.mesh", "BaseWhite", {buildJacket}},
            {"00_photo.mesh", "BaseWhite", {buildPhotoBorder, buildPhotoPicture},
             {"00_photo/border", "00_photo/picture"}},
            {"00_drill.mesh", "BaseWhite", {buildDrill}},
            {"00_saw.mesh", "BaseWhite", {buildSaw}},
            {"00_cutters.mesh", "BaseWhite", {buildCutters}},
            {"00_hammer.mesh", "BaseWhite", {buildHammer}},
            // Location 5's furniture and fittings at its hot spots.
            {"l5h_wardrobe.mesh", "BaseWhite", {buildL5WardrobeBody, buildL5WardrobeHandles},
             {"l5h_wardrobe/body", "l5h_wardrobe/handles"}},
            {"l5h_door_wood.mesh", "BaseWhite", {buildL5DoorLeaf, buildL5DoorHandle},
             {"l5h_door_wood/leaf", "l5h_door_wood/handle"}},
            {"l5h_door_metal.mesh", "BaseWhite", {buildL5DoorLeaf, buildL5DoorHandle},
             {"l5h_door_metal/leaf", "l5h_door_metal/handle"}},
            {"l5h_open_box.mesh", "BaseWhite", {buildL5OpenBox}},
            {"l5h_chest.mesh", "BaseWhite", {buildL5ChestWood, buildL5ChestIron}, {"l5h_chest/wood", "l5h_chest/iron"}},
            {"l5h_tiles.mesh", "BaseWhite", {buildL5Tiles}},
            {"l5h_rod.mesh", "BaseWhite", {buildL5Rod}},
            {"l5h_sail.mesh", "BaseWhite", {buildL5Sail}},
            {"l5h_star_sign.mesh", "BaseWhite", {buildL5StarSign}},
            {"l5h_shutter.mesh", "BaseWhite", {buildL5Shutter}},
            // Location 4's finds.
            {"00_snake_piece.mesh", "BaseWhite", {buildSnakePiece}},
            {"00_sword.mesh", "BaseWhite", {buildSword}},
            {"00_shield.mesh", "BaseWhite", {buildShield}},
            {"00_helmet.mesh", "BaseWhite", {buildHelmet}},
            {"00_glass_shard.mesh", "BaseWhite", {buildGlassShard}},
            {"00_power_unit.mesh", "BaseWhite", {buildPowerUnit}},
            {"00_crystal_prism.mesh", "BaseWhite", {buildCrystalPrism}},
            // Location 4: footprints, test tubes, darts.
            {"00_l4f_footprint.mesh", "BaseWhite", {buildFootprint}},
            {"00_l4f_tube.mesh", "BaseWhite", {buildTubeGlass, buildTubeLiquid, buildTubeCork},
             {"00_l4f_tube/glass", "00_l4f_tube/liquid", "00_l4f_tube/cork"}},
            {"00_l4f_tube_green.mesh", "BaseWhite", {buildTubeGlass, buildTubeLiquid, buildTubeCork},
             {"00_l4f_tube/glass", "00_l4f_tube_green/liquid", "00_l4f_tube/cork"}},
            {"00_l4f_dart.mesh", "BaseWhite", {buildDartMetal, buildDartFlights},
             {"00_l4f_dart/metal", "00_l4f_dart/flights"}},
            // Location 4: single finds.
            {"00_l4s_spade.mesh", "BaseWhite", {buildSpadeShaft, buildSpadeBlade},
             {"00_l4s_spade/shaft", "00_l4s_spade/blade"}},
            {"00_l4s_knight.mesh", "BaseWhite", {buildKnight}},
            {"00_l4s_key.mesh", "BaseWhite", {buildLiftKey}},
            {"00_l4s_cassette.mesh", "BaseWhite", {buildCassetteShell, buildCassetteLabel},
             {"00_l4s_cassette/shell", "00_l4s_cassette/label"}},
            // Locations 5, 6 and 2: last single finds.
            {"00_l56_key.mesh", "BaseWhite", {buildL56Key}},
            {"00_l56_glue.mesh", "BaseWhite", {buildL56GlueTube, buildL56GlueCap},
             {"00_l56_glue/tube", "00_l56_glue/cap"}},
            // Location 6's temple: the things of its hot spots.
            {"06_bones.mesh", "BaseWhite", {buildBones}},
            {"06_skull.mesh", "BaseWhite", {buildSkull}},
            {"06_balance.mesh", "BaseWhite", {buildBalance}},
            {"00_wall.mesh", "BaseWhite", {buildWall}},
            // Location 3's hot spots' things, the panels once as they stand
            // in the XZ plane and once turned into the YZ plane.
            {"00_l3h_door.mesh", "BaseWhite", panel({{buildDoorLeaf}, {buildDoorFrame}, {buildDoorKnob}}, 0),
             {"00_l3h_door/leaf", "00_l3h_door/frame", "00_l3h_door/knob"}},
            {"00_l3h_door_x.mesh", "BaseWhite", panel({{buildDoorLeaf}, {buildDoorFrame}, {buildDoorKnob}}, 90),
             {"00_l3h_door/leaf", "00_l3h_door/frame", "00_l3h_door/knob"}},
            {"00_l3h_drawer.mesh", "BaseWhite", panel({{buildDrawerFront}, {buildDrawerHandle}}, 0),
             {"00_l3h_drawer/front", "00_l3h_door/knob"}},
            {"00_l3h_drawer_x.mesh", "BaseWhite", panel({{buildDrawerFront}, {buildDrawerHandle}}, 90),
             {"00_l3h_drawer/front", "00_l3h_door/knob"}},
            {"00_l3h_picture.mesh", "BaseWhite", panel({{buildPictureFrame}, {buildPictureSky}, {buildPictureLand}}, 0),
             {"00_l3h_picture/frame", "00_l3h_picture/sky", "00_l3h_picture/land"}},
            {"00_l3h_picture_x.mesh", "BaseWhite", panel({{buildPictureFrame}, {buildPictureSky}, {buildPictureLand}}, 90),
             {"00_l3h_picture/frame", "00_l3h_picture/sky", "00_l3h_picture/land"}},
            {"00_l3h_keypad_x.mesh", "BaseWhite", panel({{buildKeypadPlate}, {buildKeypadKeys}}, 90),
             {"00_l3h_keypad/plate", "00_l3h_keypad/keys"}},
            {"00_l3h_table.mesh", "BaseWhite", {buildSmallTable}},
            {"00_l3h_trolley.mesh", "BaseWhite", {buildTrolleyWood, buildTrolleyWheels},
             {"00_l3h_trolley/wood", "00_l3h_trolley/wheels"}},
            {"00_l3h_dish.mesh", "BaseWhite", {buildDish}},
            {"00_l3h_jug.mesh", "BaseWhite", {buildJug}},
            {"00_l3h_antlers.mesh", "BaseWhite", {buildAntlersBoard, buildAntlers},
             {"00_l3h_antlers/board", "00_l3h_antlers/horn"}},
            {"00_l3h_telescope.mesh", "BaseWhite", {buildTelescope}},
            {"00_l3h_fire.mesh", "BaseWhite", {buildFireLogs, buildFireFlames},
             {"00_l3h_fire/logs", "00_l3h_fire/flames"}},
            {"00_l3h_books.mesh", "BaseWhite",
             {[](Ogre::ManualObject* m) { buildBooks(m, 0); }, [](Ogre::ManualObject* m) { buildBooks(m, 1); }},
             {"00_l3h_books/red", "00_l3h_books/green"}},
            {"00_l3h_glass.mesh", "BaseWhite", {buildStemGlass}},
            {"00_l3h_reader.mesh", "BaseWhite", {buildReaderBody, buildReaderSlot, buildReaderLamp},
             {"00_l3h_reader/body", "00_l3h_reader/slot", "00_l3h_reader/lamp"}},
        };
        Ogre::MeshSerializer serializer;
        try
        {
            for (const Item& item : items)
            {
                Ogre::ManualObject* manual = scene->createManualObject();
                for (size_t i = 0; i < item.sections.size(); ++i)
                {
                    // A section keeps the name of a material that exists
                    // (else it falls back to BaseWhite): an empty one here,
                    // defined by the game's material scripts.
                    if (i < item.materials.size())
                        Ogre::MaterialManager::getSingleton().createOrRetrieve(
                            item.materials[i], Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
                    manual->begin(i < item.materials.size() ? item.materials[i] : item.material,
                                  Ogre::RenderOperation::OT_TRIANGLE_LIST);
                    item.sections[i](manual);
                    manual->end();
                }
                if (!unknown.lines.empty())
                {
                    std::fprintf(stderr, "meshgen: %s: %s", item.file, unknown.lines.c_str());
                    result = 1;
                    break;
                }
                Ogre::MeshPtr mesh = manual->convertToMesh(item.file);
                serializer.exportMesh(mesh.get(), folder + "/" + item.file);
                scene->destroyManualObject(manual);
                mesh.reset();
                Ogre::MeshManager::getSingleton().remove(item.file);
            }
        }
        catch (const Ogre::Exception& e)
        {
            std::fprintf(stderr, "meshgen: %s\n", e.getFullDescription().c_str());
            result = 1;
        }
        root->destroySceneManager(scene);
        Ogre::MeshManager::getSingleton().removeAll();
        delete root;
        delete buffers;
    }
    log->removeListener(&unknown);
    delete logs;
    return result;
}
