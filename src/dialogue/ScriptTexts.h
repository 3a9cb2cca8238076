// The dialogue scripts' words: the speakers' labels (each line begins with its speaker's label), the
// variant words, and the lines of every script, named by script id and line.
#pragma once

namespace game::text {

// --- speakers ---
inline constexpr const char* SpeakerPlayer = "Kestrel: ";
// The colon and the space after it belong to the label, so a line is the label followed directly
// by its words, with no separator to add. The labels are spelled out again inside the lines
// further down rather than joined on from these constants, so renaming a speaker means editing the
// label and that speaker's lines together.
inline constexpr const char* SpeakerBeacon = "Beacon: ";
// The label is 11 characters long, counting the colon and the final space: in "Old Brann: You're
// awake!" the spoken words start at offset 11. Matching a line to its label has to compare
// characters, because a line is a separate literal and its address says nothing about this
// pointer.
inline constexpr const char* SpeakerOldBrann = "Old Brann: ";
inline constexpr const char* SpeakerTally = "Tally: ";
inline constexpr const char* SpeakerVoice = "Voice: ";
inline constexpr const char* SpeakerMiner = "Miner: ";
inline constexpr const char* SpeakerQuarryBoss = "Quarry Boss: ";
inline constexpr const char* SpeakerRigger = "Rigger: ";
inline constexpr const char* SpeakerSentry = "Sentry: ";
inline constexpr const char* SpeakerHerbalist = "Herbalist: ";
inline constexpr const char* SpeakerForager = "Forager: ";
inline constexpr const char* SpeakerBellringer = "Bellringer: ";
inline constexpr const char* SpeakerSmelter = "Smelter: ";
inline constexpr const char* SpeakerWeaver = "Weaver: ";
inline constexpr const char* SpeakerPotter = "Potter: ";
inline constexpr const char* SpeakerDyer = "Dyer: ";
inline constexpr const char* SpeakerTanner = "Tanner: ";
inline constexpr const char* SpeakerCooper = "Cooper: ";
inline constexpr const char* SpeakerWick = "Wick: ";
inline constexpr const char* SpeakerChandler = "Chandler: ";
inline constexpr const char* SpeakerMotherGale = "Mother Gale: ";
inline constexpr const char* SpeakerLittleFen = "Little Fen: ";
inline constexpr const char* SpeakerLittleRook = "Little Rook: ";
inline constexpr const char* SpeakerUncleBram = "Uncle Bram: ";
inline constexpr const char* SpeakerAuntSel = "Aunt Sel: ";
inline constexpr const char* SpeakerFerretKeeper = "Ferret Keeper: ";
inline constexpr const char* SpeakerOldSoldier = "Old Soldier: ";
inline constexpr const char* SpeakerHermitOda = "Hermit Oda: ";
inline constexpr const char* SpeakerLamplighter = "Lamplighter: ";
inline constexpr const char* SpeakerCookNell = "Cook Nell: ";
inline constexpr const char* SpeakerTheEmber = "The Ember: ";
inline constexpr const char* SpeakerForemanHask = "Foreman Hask: ";
// This label is listed in SpeakerKinds and the foreman's own is not, so several of the crew can
// speak at once while SpeakerForemanHask stays one person. The apostrophe is part of the text and
// is dropped from the constant's name.
inline constexpr const char* SpeakerHasksCrew = "Hask's Crew: ";
inline constexpr const char* SpeakerGuardTobin = "Guard Tobin: ";
inline constexpr const char* SpeakerScoutLina = "Scout Lina: ";
inline constexpr const char* SpeakerPip = "Pip: ";
inline constexpr const char* SpeakerDorran = "Dorran: ";
inline constexpr const char* SpeakerWhistler = "Whistler: ";
// Little Fen has a label too, so the first word is what tells the two apart; shortening either one
// to the shared name would make their lines look like one speaker's.
inline constexpr const char* SpeakerOldFen = "Old Fen: ";
inline constexpr const char* SpeakerMapmakerQuill = "Mapmaker Quill: ";
inline constexpr const char* SpeakerOldMotherRue = "Old Mother Rue: ";
inline constexpr const char* SpeakerStranger = "Stranger: ";
inline constexpr const char* SpeakerGunsmithOde = "Gunsmith Ode: ";
inline constexpr const char* SpeakerMushroomFarmer = "Mushroom Farmer: ";
inline constexpr const char* SpeakerTinkerBo = "Tinker Bo: ";
inline constexpr const char* SpeakerTinkerJo = "Tinker Jo: ";
inline constexpr const char* SpeakerTwinLark = "Twin Lark: ";
inline constexpr const char* SpeakerTwinWren = "Twin Wren: ";
inline constexpr const char* SpeakerSleepwalker = "Sleepwalker: ";
inline constexpr const char* SpeakerRopeMaker = "Rope Maker: ";
inline constexpr const char* SpeakerGlassblower = "Glassblower: ";
inline constexpr const char* SpeakerWellKeeper = "Well Keeper: ";
inline constexpr const char* SpeakerGoatherd = "Goatherd: ";
inline constexpr const char* SpeakerStoryteller = "Storyteller: ";
inline constexpr const char* SpeakerSculptor = "Sculptor: ";
inline constexpr const char* SpeakerPiper = "Piper: ";
inline constexpr const char* SpeakerHerder = "Herder: ";
inline constexpr const char* SpeakerGatherer = "Gatherer: ";
inline constexpr const char* SpeakerDigger = "Digger: ";
inline constexpr const char* SpeakerSweeper = "Sweeper: ";
inline constexpr const char* SpeakerMender = "Mender: ";
inline constexpr const char* SpeakerRunner = "Runner: ";
inline constexpr const char* SpeakerGuideStone = "Guide Stone: ";
inline constexpr const char* SpeakerArchivist = "Archivist: ";
inline constexpr const char* SpeakerCrusher = "Crusher: ";
inline constexpr const char* SpeakerForgeWarden = "Forge Warden: ";
inline constexpr const char* SpeakerDeepHermit = "Deep Hermit: ";
// This text ends with the whole of SpeakerMiner, "Miner: ". A label must therefore be matched at
// the start of a line: a search anywhere in it would find the plain miner here, whose label is in
// SpeakerKinds while this one is not.
inline constexpr const char* SpeakerLostMiner = "Lost Miner: ";
inline constexpr const char* SpeakerHiveQueen = "Hive Queen: ";
inline constexpr const char* SpeakerSmithKell = "Smith Kell: ";
inline constexpr const char* SpeakerTheMaw = "The Maw: ";
// A label of its own, apart from SpeakerTwinLark and SpeakerTwinWren. Code that compares labels
// sees three different speakers, so a line given to the pair does not count as a line of either
// twin.
inline constexpr const char* SpeakerTheTwins = "The Twins: ";
inline constexpr const char* SpeakerPilgrim = "Pilgrim: ";
inline constexpr const char* SpeakerRider = "Rider: ";
inline constexpr const char* SpeakerDrifter = "Drifter: ";
inline constexpr const char* SpeakerFisher = "Fisher: ";
inline constexpr const char* SpeakerFerryman = "Ferryman: ";
inline constexpr const char* SpeakerBaker = "Baker: ";
inline constexpr const char* SpeakerVillager = "Villager: ";
inline constexpr const char* SpeakerBrewer = "Brewer: ";
inline constexpr const char* SpeakerEldersAide = "Elder's Aide: ";
inline constexpr const char* SpeakerNightWatch = "Night Watch: ";
inline constexpr const char* SpeakerOldSailor = "Old Sailor: ";
inline constexpr const char* SpeakerDoorkeeper = "Doorkeeper: ";
inline constexpr const char* SpeakerFerryHandOren = "Ferry Hand Oren: ";
inline constexpr const char* SpeakerNetMenderKit = "Net Mender Kit: ";
inline constexpr const char* SpeakerSaltSeller = "Salt Seller: ";
inline constexpr const char* SpeakerReedCutter = "Reed Cutter: ";
inline constexpr const char* SpeakerBoatwright = "Boatwright: ";
inline constexpr const char* SpeakerEelCatcher = "Eel Catcher: ";
inline constexpr const char* SpeakerLanternGirl = "Lantern Girl: ";
inline constexpr const char* SpeakerShoreWatch = "Shore Watch: ";
inline constexpr const char* SpeakerTideReader = "Tide Reader: ";
inline constexpr const char* SpeakerRopeBoy = "Rope Boy: ";
inline constexpr const char* SpeakerFarCampCook = "Far Camp Cook: ";
inline constexpr const char* SpeakerFarCampChief = "Far Camp Chief: ";
inline constexpr const char* SpeakerSisterIvy = "Sister Ivy: ";
inline constexpr const char* SpeakerBrotherMoss = "Brother Moss: ";
inline constexpr const char* SpeakerCousinReed = "Cousin Reed: ";
inline constexpr const char* SpeakerEcho = "Echo: ";
inline constexpr const char* SpeakerCaptainVell = "Captain Vell: ";
inline constexpr const char* SpeakerLookoutSera = "Lookout Sera: ";
inline constexpr const char* SpeakerElderAsh = "Elder Ash: ";
// Ends with the whole of SpeakerVoice, so a search for "Voice: " anywhere in a line would also hit
// this speaker. Both labels are in SpeakerKinds, but they are separate entries there.
inline constexpr const char* SpeakerFarVoice = "Far Voice: ";
inline constexpr const char* SpeakerMarrow = "Marrow: ";
// What a player reads rather than hears: a signpost's words and a notice board's.
inline constexpr const char* SpeakerSign = "Sign: ";
inline constexpr const char* SpeakerNotice = "Notice: ";
// The elements are the label pointers themselves, so the array must stay below the two constants
// it names or it will not compile. Its length comes from the list, here 2; a further label that is
// read rather than heard is added by naming it here, with no count to change.
inline constexpr const char* SpeakerReadLabels[] = {SpeakerSign, SpeakerNotice};
// The labels of things and of kinds of folk rather than of one person: any number may speak under one
// of them at once, in any room and any look (every other label names one character, who stands in one
// place at a time and always looks the same).
inline constexpr const char* SpeakerKinds[] = {SpeakerBeacon, SpeakerGuideStone, SpeakerVoice,    SpeakerTheEmber,
                                               SpeakerMiner,  SpeakerHasksCrew,  SpeakerStranger, SpeakerVillager,
                                               SpeakerEcho,   SpeakerFarVoice};

// --- variant words: the first set for the standard sprite set, the second for the other ---
inline constexpr const char* VariantNameA = "Kestrel";
// The same word also stands in SpeakerTwinWren, which has nothing to do with the variant. A search
// for the name across the lines should not take "Twin Wren: " for the player. The first set's
// name, "Kestrel", is the text of SpeakerPlayer without its colon and space.
inline constexpr const char* VariantNameB = "Wren";
inline constexpr const char* VariantWord1A = "lad";
inline constexpr const char* VariantWord1B = "lass";
inline constexpr const char* VariantWord2A = "he";
// The subject form. A word and its partner must fit the same gap in a sentence, so the number ties
// the pair together and the final letter picks the set; changing one side calls for a look at the
// other.
inline constexpr const char* VariantWord2B = "she";
inline constexpr const char* VariantWord3A = "him";
// The object form, as in "answer for him" or "answer for her". It has the same text as
// VariantWord4B, so the second set's words cannot be turned back into the first set's by looking
// at the text: "her" may stand for "him" or "his". The choice has to be made by word number.
inline constexpr const char* VariantWord3B = "her";
inline constexpr const char* VariantWord4A = "his";
inline constexpr const char* VariantWord4B = "her";
inline constexpr const char* VariantWord5A = "him";
inline constexpr const char* VariantWord5B = "her";

// --- script 2: Old Brann sends everyone to the gate, and the player to the old terminal ---
inline constexpr const char* BrannToTheGateLine1 = "Old Brann: You're awake! The quake shook the whole camp.";
inline constexpr const char* BrannToTheGateLine2 = "Old Brann: The ember lamps went dark, every last one.";
// The first half of a line with a gap for one word. It carries the speaker's label and ends with a
// space, and the second half begins with one, so the word put between them brings no spaces of its
// own. With "he" the line reads "The scout said he saw fire under the caves."
inline constexpr const char* BrannToTheGateLine3Before = "Old Brann: The scout said ";
// The tail of the third line. It has no label because it is not a line by itself; shown alone it
// would have no speaker and would start with a space.
inline constexpr const char* BrannToTheGateLine3After = " saw fire under the caves.";
inline constexpr const char* BrannToTheGateLine4 =
    "Old Brann: We'll gather at the west gate.*\nYou, go through the hermit's hollow to the old terminal.";
// "Its" and "her" point back to the old terminal and the hermit of the line before, so this line
// makes sense only straight after it.
inline constexpr const char* BrannToTheGateLine5 = "Old Brann: Its door is in her cellar, down the ladder.";

// --- script 13 and 14: one line each ---
inline constexpr const char* SentryHaltLine1 = "Sentry: Halt! ...Oh, it's you. Go on.";
inline constexpr const char* BrokenPickLine1 = "Miner: Pick's broken. Third one this week.";

// --- script 77: Tally in the detour, who knows who to ask about the launch pad ---
inline constexpr const char* TallyAtLiftStory6Line1 =
    "Tally: You cleared the warden hall?*\nThen the way over is open.";
// The asterisk and the line break are characters of the string, and the words after the break
// carry no label. When rewording, keep one label at the front and treat what follows the break as
// the same speaker still talking.
inline constexpr const char* TallyAtLiftStory6Line2 =
    "Tally: The launch pad is across the chasm,*\nand only Dorran knows the crossing.";
inline constexpr const char* TallyAtLiftStory6Line3 =
    "Tally: He keeps to the workshop,*\nback past the hermit's room. Ask him there.";
// The text promises a mark but sets none. Whatever shows this line has to go with the step that
// puts the workshop on the map, and the place named must agree with the line before and with the
// story 7 line.
inline constexpr const char* TallyAtLiftStory6Line4 = "Tally: I'll mark the workshop on your map.";
// Repeats both the place and the question to ask in one line, so a player who comes back does not
// need the four story 6 lines again.
inline constexpr const char* TallyAtLiftStory7Line1 =
    "Tally: Dorran's in the workshop, off the hermit's room.*\nAsk him about the launch pad.";
// "He" is Dorran, who is named in the story 6 and story 7 lines but not here. The line relies on
// the player having met him already.
inline constexpr const char* TallyAtLiftStory8Line1 =
    "Tally: He let you over?*\nThen the launch pad is past the crossing.";
inline constexpr const char* TallyAtLiftStory8Line2 = "Tally: Old Brann is waiting for you there, by the capsule.";
// Names no place, person or task, so it gives nothing away before the launch pad matters.
inline constexpr const char* TallyAtLiftEarlyLine1 = "Tally: Busy, busy. Come back later.";

// --- script 197: the hermit in the grotto ---
inline constexpr const char* HermitGrottoLine1 = "Hermit Oda: Another one climbing down into the dark.";
inline constexpr const char* HermitGrottoLine2 = "Hermit Oda: Sit. The embers will wait a moment.";
inline constexpr const char* HermitGrottoLine3 = "Kestrel: We're not here to sit, old woman.";
// Here the asterisk stands in the middle of a line with a space after it, not a line break. Code
// that handles the mark must not expect the two characters "*\n" as a fixed pair.
inline constexpr const char* HermitGrottoLine4 = "Kestrel: Did you hear that?* Something moved below.";
inline constexpr const char* HermitGrottoLine5 = "Kestrel: The quake woke more than the ground.";
inline constexpr const char* HermitGrottoLine6 = "Kestrel: The lamps went out the same night.";
inline constexpr const char* HermitGrottoLine7 = "Kestrel: Tell us where the fire went.";
inline constexpr const char* HermitGrottoLine8 = "Hermit Oda: Down. It always goes down.";
inline constexpr const char* HermitGrottoLine9 = "Hermit Oda: Past the old mine, where the walls glow.";
// Another promise of a map mark, to be kept in step with the code that sets it. Hask is named
// without his title here, while his label is "Foreman Hask: ", so a search for the full label will
// not find this mention.
inline constexpr const char* HermitGrottoLine10 = "Hermit Oda: Hask waits in my room, past my landing. I'll mark it.";

// --- script 219: the player alone ---
inline constexpr const char* HermitsWayLine1 = "Kestrel: This must be the way the hermit meant.";

// --- script 770: Marrow, where the foreman said she went ahead ---
inline constexpr const char* SmokeDetourLine1 = "Marrow: There you are.";
inline constexpr const char* SmokeDetourLine2 = "Marrow: The tunnel ahead is flooded with smoke.";
// Wick's first story 4 line looks back to this moment, "So Marrow sent you up, round the smoke". A
// change to who sends the player, or why, has to be made in both scripts.
inline constexpr const char* SmokeDetourLine3 = "Marrow: I've marked a way round on your map.";

// --- script 1010: Wick at the workshop ---
inline constexpr const char* WickWorkshopEarlyLine1 = "Wick: Not now, I'm counting bolts.";
inline constexpr const char* WickWorkshopStory4Line1 = "Wick: So Marrow sent you up, round the smoke.";
inline constexpr const char* WickWorkshopStory4Line2 = "Wick: I've something for the dark below.";
inline constexpr const char* WickWorkshopStory4Line3 =
    "Wick: Here. Don't lose it. Try it on the warden hall's foe:*\nthrough the workshop, off the hermit's room.";
// The Talk sets differ in length: 3, 3, 4 and 1 lines. Code that walks them needs a length for
// each set and cannot assume a common one.
inline constexpr const char* WickWorkshopTalk1Line1 = "Wick: Still here?";
inline constexpr const char* WickWorkshopTalk1Line2 = "Wick: The mine won't explore itself.";
inline constexpr const char* WickWorkshopTalk1Line3 = "Wick: Go on, shoo.";
inline constexpr const char* WickWorkshopTalk2Line1 = "Wick: You again.";
inline constexpr const char* WickWorkshopTalk2Line2 = "Wick: I'm out of things to give you.";
inline constexpr const char* WickWorkshopTalk2Line3 = "Wick: ...Fine. Have a bolt. No? Suit yourself.";
// The question runs on into the next line, and the label is repeated there because each line
// carries its own. The two have to be shown one after the other, or neither half makes sense.
inline constexpr const char* WickWorkshopTalk3Line1 = "Wick: Do you know what happens to people";
inline constexpr const char* WickWorkshopTalk3Line2 = "Wick: who keep bothering my watchtower?";
inline constexpr const char* WickWorkshopTalk3Line3 = "Wick: They get put to work.";
inline constexpr const char* WickWorkshopTalk3Line4 = "Wick: Off you go, before I find you a broom.";
// The whole set is this one line. The dots are its spoken text, so it is not empty after the
// label.
inline constexpr const char* WickWorkshopTalk4Line1 = "Wick: ...";

// --- script 1015: the lamplighter once the Ember's light is home ---
inline constexpr const char* LamplighterLampsLitLine1 = "Lamplighter: The lamps are lit again, one by one.";
inline constexpr const char* LamplighterLampsLitLine2 = "Lamplighter: I never thought I'd see them glow.";
inline constexpr const char* LamplighterLampsLitLine3 = "Lamplighter: Whatever you did down there...";
inline constexpr const char* LamplighterLampsLitLine4 = "Lamplighter: Thank you.";

// --- script 1017: the lamplighter at his work, while the lamps keep failing ---
inline constexpr const char* LamplighterAtWorkLine1 = "Lamplighter: Trim the wick, fill the oil, light it again.";
inline constexpr const char* LamplighterAtWorkLine2 = "Lamplighter: Down here they never stay lit for long.";

// --- script 2000: the player, after a long minute in one place ---
inline constexpr const char* LongWaitLine1 = "Kestrel: I've been here a while. Time to move on.";

// --- script 9999: a beacon with no message of its own ---
inline constexpr const char* PlainBeaconStory2 = "Beacon: ...head west... to the gate...";
// The final letters here mark texts that each stand alone, not numbered steps of one speech. They
// are also unrelated to the A and B of the variant words: story 10 runs to C and the low set to E.
inline constexpr const char* PlainBeaconStory6A = "Beacon: ...the lift... this way...";
inline constexpr const char* PlainBeaconStory6B = "Beacon: ...a crank... somewhere below...";
inline constexpr const char* PlainBeaconStory7A = "Beacon: ...find the crank...";
inline constexpr const char* PlainBeaconStory7B = "Beacon: ...below... the crank... below...";
// Says the lift still lacks power, whereas the story 9 texts have it moving. The hints follow the
// state of the lift, so one shown at the wrong story step would contradict what the player sees.
inline constexpr const char* PlainBeaconStory8 = "Beacon: ...power... the lift needs power...";
inline constexpr const char* PlainBeaconStory9A = "Beacon: ...the lift is moving...";
inline constexpr const char* PlainBeaconStory9B = "Beacon: ...ride it down...";
inline constexpr const char* PlainBeaconStory10A = "Beacon: ...warm... down here...";
inline constexpr const char* PlainBeaconStory10B = "Beacon: ...closer...";
inline constexpr const char* PlainBeaconStory10C = "Beacon: ...the embers remember...";
// Tells the player the search ends here, while the three other story 25 texts say it is close but
// not reached. It holds true just at the place itself, which is why it has its own name instead of
// a letter.
inline constexpr const char* PlainBeaconStory25Here = "Beacon: ...this is the place... look around...";
inline constexpr const char* PlainBeaconStory25A = "Beacon: ...so close now...";
inline constexpr const char* PlainBeaconStory25B = "Beacon: ...keep going... nearly there...";
inline constexpr const char* PlainBeaconStory25C = "Beacon: ...do you hear the fire...";
// The five Low texts name neither the lift nor the crank, so they point to no step the player
// might not know of yet.
inline constexpr const char* PlainBeaconLowA = "Beacon: ...who walks here...";
inline constexpr const char* PlainBeaconLowB = "Beacon: ...cold... so cold...";
inline constexpr const char* PlainBeaconLowC = "Beacon: ...the lamps... the lamps...";
inline constexpr const char* PlainBeaconLowD = "Beacon: ...find the fire...";
inline constexpr const char* PlainBeaconLowE = "Beacon: ...deeper...";
inline constexpr const char* PlainBeaconHigh = "Beacon: ...you have come far...";

// --- the camp market: script 1008, Marrow called up at the shrine stone ---
// Called before the core's guardian has fallen, she has nothing to send the player to yet.
inline constexpr const char* ShrineVisitorTooSoon =
    "Kestrel: You called? It's too soon. The stone will know when it's time.";
inline constexpr const char* ShrineVisitorLines[15] = {
    "Marrow: You called, and here I am. Don't look so surprised.",
    "Marrow: The stone remembers everyone who ever warmed a hand here. Look, the old lamps have gone dark.",
    "Marrow: I walked the deep roads all winter. The fire under the caves is waking.",
    "Marrow: Whoever goes down there will need more than a lamp and good boots.",
    "Marrow: Keep the stone lit. I'll be watching the deep roads.",
    "Old Brann: Is that you? You've been gone since the first frost!",
    "Old Brann: And now you vanish again, just like that. Some things never change.",
    "Old Brann: The camp feels colder with the lamps out.",
    "Old Brann: Well, Tally? You were the one who said the stone was a story.",
    nullptr,  // built from its parts below
    "Old Brann: Hmph. Stories have a way of coming true around here.",
    "Tally: Then the stone works. I owe the trader a copper.",
    "Tally: Don't tell Pell I said so.",
    "Old Brann: The deep roads, then. Rest first; you'll want your strength.",
    "Old Brann: Go on. The camp will keep the stone lit till you're back.",
};
// Line 10 of script 1008: the parts between the variant words.
inline constexpr const char* ShrineVisitorLine10Parts[4] = {
    "Tally: I kept ", " lamp trimmed, but I never thought the stone would answer for ",
    ". Whatever is down there, it waits for ", " now."};

// --- the camp market: Pell the trader ---
inline constexpr const char* PellWelcomeLine1 = "Pell: Welcome to the market! Mind the pool, it bites.";
// Gives the player leave to open the chest, so the words depend on there being one by the wall in
// the market.
inline constexpr const char* PellWelcomeLine2 = "Pell: My chest by the wall? Go on, it's yours. Business is slow.";
inline constexpr const char* PellWaresLine1 = "Pell: Coins, bombs, a bit of hope. I sell all three.";
inline constexpr const char* PellWaresLine2 = "Pell: Well. I would, if anyone came by.";

// --- the camp market: Sabine at the warp station ---
inline constexpr const char* SabineStationLine1 = "Sabine: This station still hums. The quake didn't break it.";
inline constexpr const char* SabineStationLine2 = "Sabine: I can tie it to the old tower's station for you.";
// "There." says the link to the tower's station is made, so the tower should be open to pick by
// the time this line is read, not after some later step.
inline constexpr const char* SabineStationLine3 = "Sabine: There. Step on, press the button, and pick the tower.";
inline constexpr const char* SabineTowerOpenLine1 = "Sabine: The tower's open to you now. Safe travels.";

// --- the camp market: the notice board ---
inline constexpr const char* NoticeBoardLine1 = "Notice: LOST - one lantern spirit. Answers to 'Flicker'.";
// The spirit in the notice before this one is the Flicker who speaks further down; its name is
// spelled out in both places and has to be changed in both.
inline constexpr const char* NoticeBoardLine2 = "Notice: The keypad by the stalls opens nothing. Stop asking.";

// --- the camp market: Whirr, the survey drone ---
inline constexpr const char* WhirrSurveyLine1 = "Whirr: Bzzt. Surveying the market. Thirty-one coins on the floor.";
// The survey line before this gives the number of coins as written words, not as a value filled
// in, so it does not follow a change to the coins placed in the market.
inline constexpr const char* WhirrSurveyLine2 = "Whirr: Please do not test the charge gun on the surveyor.";

// --- the camp market: Flicker, the lantern spirit ---
inline constexpr const char* FlickerSpiritLine1 = "Flicker: Oh! A warm one. Hello, hello!";
// The spirit says goodbye here, so this has to stay the last line of its talk.
inline constexpr const char* FlickerSpiritLine2 = "Flicker: The fire went down, so I'm going up. Goodbye!";

// --- the camp market: the hooded stranger by the pool ---
inline constexpr const char* PoolStrangerLine1 = "Stranger: Don't drink from that pool. Trust me.";
// "The last one" means the last to drink from the pool, which is mentioned in the line before. The
// label is one of SpeakerKinds, so sharing it does not make this stranger the same person as
// another.
inline constexpr const char* PoolStrangerLine2 = "Stranger: The last one who did is still down there somewhere.";

}  // namespace game::text
