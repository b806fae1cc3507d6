// The numeric ids that the tables, the save files and the rules share. They travel as plain ints, because one column or
// field may hold ids of several vocabularies. Equipment ids read KK PP TT VV: 41 bike or 42 wear, part, tier, variant.
#pragma once

#include <array>

#include "engine/core/namespaces.h"

namespace game {

// Whatever can be owned, paid or won.
namespace TYPE_KEY {
// ITEM_TYPE gives the map this same number, so for the map id and type are equal.
inline constexpr int MAP_01_DIVODOVOR = 30000001;
// The riders' ids are not consecutive: Marie's is 10000 above Rudoz's, not 2. Take a rider's
// position from kRiderIds, not from a subtraction.
inline constexpr int CHARACTER_RUDOZ = 21010001;
inline constexpr int CHARACTER_DEVITO = 21010002;
inline constexpr int CHARACTER_MARIE = 21020001;
// Gold and cash are repeated in ITEM_TYPE and PRICE_TYPE with the same numbers. A change here must
// be made there too, or a price would no longer match its resource.
inline constexpr int RESOURCE_GOLD = 10111111;
inline constexpr int RESOURCE_CASH = 10222222;
inline constexpr int RESOURCE_TRICK = 10555555;
inline constexpr int RESOURCE_EXP = 10333333;
inline constexpr int RESOURCE_ACTION_POINT = 10666666;
inline constexpr int COST_AD = 10444444;
// ITEM_TYPE::RESOURCE_TIME is a different number, 10222223, so the two constants are not
// interchangeable.
inline constexpr int RESOURCE_TIME = 10444445;
// The base of the material ids, and also the number of ITEM_TYPE::ENCHANTITEM. The materials
// follow it in order: base + 4 is the chain, base + 14 the glue.
inline constexpr int ENCHANTITEM = 10700000;
inline constexpr int ENCHANTITEM_01_TAPE = 10700001;
inline constexpr int ENCHANTITEM_02_MD400 = 10700002;
inline constexpr int ENCHANTITEM_03_BOLT = 10700003;
inline constexpr int ENCHANTITEM_04_CHAIN = 10700004;
inline constexpr int ENCHANTITEM_05_WRLDING_MACHINE = 10700005;
inline constexpr int ENCHANTITEM_06_COMPRESSOR = 10700006;
inline constexpr int ENCHANTITEM_07_SPANNER = 10700007;
inline constexpr int ENCHANTITEM_08_RUBBER_PATCH = 10700008;
inline constexpr int ENCHANTITEM_09_PLASTIC_PANEL = 10700009;
inline constexpr int ENCHANTITEM_10_MACROMOLECULE = 10700010;
inline constexpr int ENCHANTITEM_11_WIRE = 10700011;
inline constexpr int ENCHANTITEM_12_IRON = 10700012;
inline constexpr int ENCHANTITEM_13_SRWING_MACHINE = 10700013;
inline constexpr int ENCHANTITEM_14_GLUE = 10700014;
// The last two digits give the part: 01 is the whole set, 02 to 07 the single parts. The hundreds
// digit parts bike, 2, from wear, 1.
inline constexpr int EQUIP_BIKE_SET = 20700201;
inline constexpr int EQUIP_BIKE_FRAME = 20700202;
inline constexpr int EQUIP_BIKE_SUSPERNSION = 20700203;
inline constexpr int EQUIP_BIKE_GEAR = 20700204;
inline constexpr int EQUIP_BIKE_FRONTTIRE = 20700205;
inline constexpr int EQUIP_BIKE_REARTIRE = 20700206;
inline constexpr int EQUIP_BIKE_SADDLE = 20700207;
// Wear runs from 20700101 to 20700107, wholly below the bike numbers, so a range test can tell the
// two apart.
inline constexpr int EQUIP_WEAR_SET = 20700101;
inline constexpr int EQUIP_WEAR_HELMET = 20700102;
inline constexpr int EQUIP_WEAR_JERSEY = 20700103;
inline constexpr int EQUIP_WEAR_PANTS = 20700104;
inline constexpr int EQUIP_WEAR_SHOES = 20700105;
inline constexpr int EQUIP_WEAR_GLOVES = 20700106;
inline constexpr int EQUIP_WEAR_PADS = 20700107;
inline constexpr int STAT_SPEED = 20800001;
inline constexpr int STAT_ZERO_TO_HUNDRED = 20800002;
// The number 20800003 goes by RUNSPEED in ITEM_TYPE and CHAR_STAT. FinishCatalogue looks for it
// under that name when it takes an item's maximum durability from an attribute.
inline constexpr int STAT_DURABILITY = 20800003;
inline constexpr int STAT_JUMP = 20800004;
// The same number is STAT_MAXBOOSTER in ITEM_TYPE and TOTALPOWER in CHAR_STAT; compare by value,
// not by name.
inline constexpr int STAT_HANDLING = 20800005;
inline constexpr int STAT_BOOSTER_CHARGE = 20800006;
// Stands for no trick, yet it is not 0, so a test against zero does not catch it. Trick n is this
// number plus n.
inline constexpr int SKILL_NONE = 20900000;
inline constexpr int SKILL_01 = 20900001;
inline constexpr int SKILL_02 = 20900002;
inline constexpr int SKILL_03 = 20900003;
inline constexpr int SKILL_04 = 20900004;
inline constexpr int SKILL_05 = 20900005;
inline constexpr int SKILL_06 = 20900006;
inline constexpr int SKILL_07 = 20900007;
inline constexpr int SKILL_08 = 20900008;
inline constexpr int SKILL_09 = 20900009;
inline constexpr int SKILL_10 = 20900010;
// The boxes must stay consecutive and in this order. Check_IsRandomBox takes bronze and diamond as
// its bounds, and Get_BoxObtain and Get_BoxOpen add a box's distance from bronze to a statistics
// key.
inline constexpr int ITEM_RANDOMBOX_BRONZE = 10800001;
inline constexpr int ITEM_RANDOMBOX_SILVER = 10800002;
inline constexpr int ITEM_RANDOMBOX_GOLD = 10800003;
inline constexpr int ITEM_RANDOMBOX_CRYSTAL = 10800004;
inline constexpr int ITEM_RANDOMBOX_DIAMOND = 10800005;
// This id and the next two lie outside the bronze to diamond range, so Check_IsRandomBox refuses
// them and they get no box statistics key.
inline constexpr int RANDOMBOX_EQUIPMENT = 42999999;
inline constexpr int RANDOMBOX_ENCHANTITEM = 10700100;
inline constexpr int RANDOMBOX_CONSUMABLEITEM = 10900100;
inline constexpr int CONSUMABLEITEM_ACTIVE_00 = 22000000;
inline constexpr int CONSUMABLEITEM_ACTIVE_01 = 22000001;
inline constexpr int CONSUMABLEITEM_ACTIVE_02 = 22000002;
inline constexpr int CONSUMABLEITEM_PASSIVE_00 = 22000010;
inline constexpr int CONSUMABLEITEM_PASSIVE_01 = 22000011;
inline constexpr int CONSUMABLEITEM_PASSIVE_02 = 22000012;
}  // namespace TYPE_KEY

// The kind of a catalogue row; for equipment also its slot.
namespace ITEM_TYPE {
// The resource types that also occur in TYPE_KEY have the same number there, except RESOURCE_TIME.
inline constexpr int RESOURCE_GOLD = 10111111;
inline constexpr int RESOURCE_CASH = 10222222;
inline constexpr int RESOURCE_TIME = 10222223;
inline constexpr int RESOURCE_EXP = 10333333;
// A rider's own id, such as 21010001, is not this number, so a rider has to be looked up by id and
// recognised by type separately.
inline constexpr int CHRACTER = 10333334;
inline constexpr int ItemType_Enemy = 10333335;
inline constexpr int RESOURCE_TRICK = 10555555;
inline constexpr int MAP_01_DIVODOVOR = 30000001;
inline constexpr int ItemType_SetItem = 30000002;
inline constexpr int RESOURCE_ACTION_POINT = 10666666;
// Must stay the lowest wear type, as EQUIP_WEAR_PADS must stay the highest: Check_TypeIsWear uses
// them as bounds. The last two digits are cast straight to COSTUME_PARTS, so renumbering a type
// moves it to another part.
inline constexpr int EQUIP_WEAR_SET = 20700101;
inline constexpr int EQUIP_WEAR_HELMET = 20700102;
inline constexpr int EQUIP_WEAR_JERSEY = 20700103;
inline constexpr int EQUIP_WEAR_PANTS = 20700104;
inline constexpr int EQUIP_WEAR_SHOES = 20700105;
inline constexpr int EQUIP_WEAR_GLOVES = 20700106;
inline constexpr int EQUIP_WEAR_PADS = 20700107;
// The lower bound of Check_TypeIsBike, with the saddle as the upper one.
// Get_BikeSetPartFromItemType turns the set into NONE and a gear, 20700204, into part 4.
inline constexpr int EQUIP_BIKE_SET = 20700201;
inline constexpr int EQUIP_BIKE_FRAME = 20700202;
inline constexpr int EQUIP_BIKE_SUSPENSION = 20700203;
inline constexpr int EQUIP_BIKE_GEAR = 20700204;
inline constexpr int EQUIP_BIKE_FRONTTIRE = 20700205;
inline constexpr int EQUIP_BIKE_REARTIRE = 20700206;
inline constexpr int EQUIP_BIKE_SADDLE = 20700207;
// One type covers the materials; the single material is told by its id, from 10700001 up.
inline constexpr int ENCHANTITEM = 10700000;
inline constexpr int STAT_TOPSPEED = 20800001;
inline constexpr int STAT_ZERO_TO_HUNDRED = 20800002;
// FinishCatalogue compares the type of an attribute's own row with this. On a match the
// attribute's value becomes the item's maxDurabilityVal.
inline constexpr int STAT_RUNSPEED = 20800003;
inline constexpr int STAT_JUMP = 20800004;
inline constexpr int STAT_MAXBOOSTER = 20800005;
inline constexpr int STAT_BOOSTER_CHARGE = 20800006;
inline constexpr int ItemType_GetStat_Endurance = 20800007;
inline constexpr int ItemType_GetStat_PhysicalStrength = 20800008;
inline constexpr int ItemType_GetStat_Agility = 20800009;
inline constexpr int ItemType_GetStat_Balance = 20800010;
// Not 0 but 20800011, the number after the last stat, so a check for no type must compare with
// this constant.
inline constexpr int ItemType_None = 20800011;
}  // namespace ITEM_TYPE

// Grades rise from D to SS.
namespace ITEM_GRADE {
inline constexpr int NONE = 0;
// FinishCatalogue uses the grade as the subscript of drawableItems, so an SS item is listed under
// 6.
inline constexpr int SS = 6;
inline constexpr int S = 5;
inline constexpr int A = 4;
inline constexpr int B = 3;
inline constexpr int C = 2;
inline constexpr int D = 1;
// Equal to NONE. Code that leaves out ungraded items, as FinishCatalogue does for the drawable
// lists, leaves out grade E with them.
inline constexpr int E = 0;
}  // namespace ITEM_GRADE

// The materials that have a sprite of their own.
namespace ITEM_MATERIAL {
// Bolt, 10700003, and iron, 10700012, are not in this list. The numbers therefore have gaps, and a
// range test from tape to glue would let both through.
inline constexpr int ENCHANTITEM_01_TAPE = 10700001;
inline constexpr int ENCHANTITEM_02_MD400 = 10700002;
inline constexpr int ENCHANTITEM_04_CHAIN = 10700004;
inline constexpr int ENCHANTITEM_05_WRLDING_MACHINE = 10700005;
inline constexpr int ENCHANTITEM_06_COMPRESSOR = 10700006;
inline constexpr int ENCHANTITEM_07_SPANNER = 10700007;
inline constexpr int ENCHANTITEM_08_RUBBER_PATCH = 10700008;
inline constexpr int ENCHANTITEM_09_PLASTIC_PANEL = 10700009;
inline constexpr int ENCHANTITEM_10_MACROMOLECULE = 10700010;
inline constexpr int ENCHANTITEM_11_WIRE = 10700011;
inline constexpr int ENCHANTITEM_13_SRWING_MACHINE = 10700013;
inline constexpr int ENCHANTITEM_14_GLUE = 10700014;
}  // namespace ITEM_MATERIAL

// The six materials that upgrades use.
namespace ENCHANT_KEY {
// The numbers repeat those in TYPE_KEY and are not consecutive: 2, 6, 7, 9, 13 and 14 above the
// base.
inline constexpr int ENCHANTITEM_02_MD400 = 10700002;
inline constexpr int ENCHANTITEM_06_COMPRESSOR = 10700006;
inline constexpr int ENCHANTITEM_07_SPANNER = 10700007;
inline constexpr int ENCHANTITEM_09_PLASTIC_PANEL = 10700009;
inline constexpr int ENCHANTITEM_13_SRWING_MACHINE = 10700013;
inline constexpr int ENCHANTITEM_14_GLUE = 10700014;
// The length is deduced from the list, so loops over it follow when a material is added. A
// constant added above without an entry here is not visited.
inline constexpr std::array kAll{ENCHANTITEM_02_MD400,         ENCHANTITEM_06_COMPRESSOR,     ENCHANTITEM_07_SPANNER,
                                 ENCHANTITEM_09_PLASTIC_PANEL, ENCHANTITEM_13_SRWING_MACHINE, ENCHANTITEM_14_GLUE};
}  // namespace ENCHANT_KEY

// What a rider can take into a race.
namespace CONSUM_KEY {
// The lower bound of Check_IsActive. A new active item must be placed next to these three, and the
// upper bound moved with it.
inline constexpr int CONSUMABLEITEM_ACTIVE_00 = 22000000;
inline constexpr int CONSUMABLEITEM_ACTIVE_01 = 22000001;
inline constexpr int CONSUMABLEITEM_ACTIVE_02 = 22000002;
// The passive items start at 10, not 3, which leaves them outside the active range: Check_IsActive
// is false for 22000010.
inline constexpr int CONSUMABLEITEM_PASSIVE_00 = 22000010;
inline constexpr int CONSUMABLEITEM_PASSIVE_01 = 22000011;
inline constexpr int CONSUMABLEITEM_PASSIVE_02 = 22000012;
// Active items come first, so positions 0 to 2 are active and 3 to 5 passive.
inline constexpr std::array kAll{CONSUMABLEITEM_ACTIVE_00,  CONSUMABLEITEM_ACTIVE_01,  CONSUMABLEITEM_ACTIVE_02,
                                 CONSUMABLEITEM_PASSIVE_00, CONSUMABLEITEM_PASSIVE_01, CONSUMABLEITEM_PASSIVE_02};
}  // namespace CONSUM_KEY

// A rider's six stats.
namespace CHAR_STAT {
// The six numbers are those of the STAT_ constants in TYPE_KEY and ITEM_TYPE, so a rider's stat
// and an item's attribute can be matched by number.
inline constexpr int SPEED = 20800001;
inline constexpr int ZEROTOHUNDRED = 20800002;
inline constexpr int RUNSPEED = 20800003;
inline constexpr int JUMP = 20800004;
inline constexpr int TOTALPOWER = 20800005;
inline constexpr int POWERCHARGE = 20800006;
// Kept in id order, so position i holds 20800001 + i; position 3 is JUMP, 20800004.
inline constexpr std::array kAll{SPEED, ZEROTOHUNDRED, RUNSPEED, JUMP, TOTALPOWER, POWERCHARGE};
}  // namespace CHAR_STAT

// The two currencies.
namespace PRICE_TYPE {
// These are resource ids, not the codes in the shop table. ReadShopItem turns a PriceType of 1
// into GOLD and any other number into CASH.
inline constexpr int GOLD = 10111111;
inline constexpr int CASH = 10222222;
}  // namespace PRICE_TYPE

// The tricks, which all riders share.
namespace RudozSkill {
// The same numbers as the SKILL_ constants in TYPE_KEY, so either name matches the same trick.
inline constexpr int SKILL_NONE = 20900000;
inline constexpr int SKILL_01 = 20900001;
inline constexpr int SKILL_02 = 20900002;
inline constexpr int SKILL_03 = 20900003;
inline constexpr int SKILL_04 = 20900004;
inline constexpr int SKILL_05 = 20900005;
inline constexpr int SKILL_06 = 20900006;
inline constexpr int SKILL_07 = 20900007;
inline constexpr int SKILL_08 = 20900008;
inline constexpr int SKILL_09 = 20900009;
inline constexpr int SKILL_10 = 20900010;
}  // namespace RudozSkill

// The home's buttons. A task's three digits are rider, room and slot; all riders share the gym's buttons.
namespace HOME_BT_TYPE {
inline constexpr int NONE = 0;
// The street buttons have a single digit and so cannot be split into rider, room and slot.
// ReadTask refuses them as a taskType, because it wants 100 to 999.
inline constexpr int STREET_REINFORCE = 1;
inline constexpr int STREET_REFAIR = 2;
inline constexpr int STREET_CUSTOM_SKILL = 3;
inline constexpr int STREET_WORLDGRANDPRIX = 4;
inline constexpr int STREET_GAMECENTER = 5;
inline constexpr int STREET_BUY = 6;
inline constexpr int STREET_RACE = 7;
inline constexpr int STREET_FREERACE = 8;
// Get_TaskType counts the buttons from here to GYM_LBEX as gym tasks by range alone, so they must
// stay consecutive.
inline constexpr int GYM_UPBX = 121;
inline constexpr int GYM_BALX = 122;
inline constexpr int GYM_STERCH = 123;
inline constexpr int GYM_RUNNING = 124;
inline constexpr int GYM_CYCLE = 125;
inline constexpr int GYM_LBEX = 126;
// The three REINFORCE buttons follow directly on the gym tasks. Moving the end of the gym range up
// would count them as gym tasks too.
inline constexpr int HOME_REINFORCE = 127;
inline constexpr int GYM_REINFORCE = 128;
inline constexpr int OFFICE_REINFORCE = 129;
// Read 131 as rider 1, room 3, slot 1. ListTasksBySlot gets position 0 of kRiderIds from 131 / 100
// - 1, and slot 1 from 131 % 10.
inline constexpr int HOME_RUDOZ_MOVIE = 131;
inline constexpr int HOME_RUDOZ_GAME = 132;
inline constexpr int HOME_RUDOZ_RC = 133;
inline constexpr int HOME_RUDOZ_DRONE = 134;
inline constexpr int HOME_RUDOZ_MUSIC = 135;
inline constexpr int HOME_RUDOZ_SLEEP = 136;
// The middle digit 1 marks the office, where home has 3; rider and slot read the same way in both.
inline constexpr int OFFICE_RUDOZ_DAILYTASK = 111;
inline constexpr int OFFICE_RUDOZ_PHONETASK = 112;
inline constexpr int OFFICE_RUDOZ_IDIEA = 113;
inline constexpr int OFFICE_RUDOZ_APPROVE = 114;
inline constexpr int OFFICE_RUDOZ_TELETASK = 115;
inline constexpr int OFFICE_RUDOZ_PAPERTASK = 116;
// The leading 2 leads to position 1 of kRiderIds, Devito, so 234 is slot 4 of that rider's home.
inline constexpr int HOME_DEVITO_TV = 231;
inline constexpr int HOME_DEVITO_SLEEP = 232;
inline constexpr int HOME_DEVITO_FOOD = 233;
inline constexpr int HOME_DEVITO_BASKET_BALL = 234;
inline constexpr int HOME_DEVITO_UKULELE = 235;
inline constexpr int HOME_DEVITO_SPRAY_FLOWER = 236;
inline constexpr int OFFICE_DEVITO_REPAIR_KNIFE = 211;
inline constexpr int OFFICE_DEVITO_CUT = 212;
inline constexpr int OFFICE_DEVITO_BLENDER = 213;
inline constexpr int OFFICE_DEVITO_SOUP = 214;
inline constexpr int OFFICE_DEVITO_COOK = 215;
inline constexpr int OFFICE_DEVITO_PLATING = 216;
// The leading 3 is the highest that ListTasksBySlot can place, because kRiderIds has three
// entries.
inline constexpr int HOME_MARIE_MAKEUP = 331;
inline constexpr int HOME_MARIE_PEDICURE = 332;
inline constexpr int HOME_MARIE_CAT = 333;
inline constexpr int HOME_MARIE_YOGA = 334;
inline constexpr int HOME_MARIE_READING_BOOK = 335;
inline constexpr int HOME_MARIE_SLEEP = 336;
inline constexpr int OFFICE_MARIE_DESIGN_SHOOT = 311;
inline constexpr int OFFICE_MARIE_DESIGN_ILLUSTRATION = 312;
inline constexpr int OFFICE_MARIE_CLOTH_CUT = 313;
inline constexpr int OFFICE_MARIE_BASTING = 314;
inline constexpr int OFFICE_MARIE_IRONING = 315;
inline constexpr int OFFICE_MARIE_SEWING = 316;
// By its digits this is rider 3, room 1, slot 7, the number after the last OFFICE_MARIE_ button.
inline constexpr int HOME_WORK_IRON = 317;
}  // namespace HOME_BT_TYPE

// What the statistics count. Achievements and daily quests go by the same keys.
namespace E_STATISTICS_KEY {
// The conversions in ExtensionMethod answer this when an input has no key. It is no real key, so a
// caller must test for it before counting.
inline constexpr int NONE = 0;
inline constexpr int KEY_TASK_OFFICE = 500000001;
inline constexpr int KEY_TASK_GYM = 500000002;
inline constexpr int KEY_TASK_HOME = 500000003;
inline constexpr int KEY_SKILL_USE_TOTAL = 500000054;
inline constexpr int KEY_SKILL_SUCCES = 500000004;
inline constexpr int KEY_SKILL_FAIL = 500000005;
inline constexpr int KEY_SKILL_LEAN = 500000045;
// The highest key. Together the constants fill 500000001 to 500000070 with no gap, though they are
// not listed in number order, so a new key starts at 500000071.
inline constexpr int KEY_SKILL_ENCHANT = 500000070;
inline constexpr int KEY_SKILL_ENCHANT_MAX = 500000046;
inline constexpr int KEY_WGP_TOTAL = 500000006;
// Get_WGPResultStatisticsKey picks this only for first place and KEY_WGP_LOSE for every other
// valid rank.
inline constexpr int KEY_WGP_WIN = 500000007;
inline constexpr int KEY_WGP_LOSE = 500000008;
inline constexpr int KEY_WGP_BOSS_CLEAR_COUNT = 500000062;
inline constexpr int KEY_RACE_TOTAL = 500000009;
// The base for Get_RaceResultStatisticsKey, which adds the rank less 1. The keys up to
// KEY_RACE_Retier must keep the order of the ranks; rank value 3 gives 500000012.
inline constexpr int KEY_RACE_1st = 500000010;
inline constexpr int KEY_RACE_2nd = 500000011;
inline constexpr int KEY_RACE_3rd = 500000012;
inline constexpr int KEY_RACE_4th = 500000013;
inline constexpr int KEY_RACE_Retier = 500000014;
inline constexpr int KEY_RACE_Drop = 500000015;
inline constexpr int KEY_ITEM_EQUIP_OBTAIN = 500000016;
// The six wear keys follow the grade order, so the key is 500000016 plus the grade: S is 5 and
// gives 500000021. Grade 0 would land on KEY_ITEM_EQUIP_OBTAIN.
inline constexpr int KEY_ITEM_D_WEAR_OBTAIN = 500000017;
inline constexpr int KEY_ITEM_C_WEAR_OBTAIN = 500000018;
inline constexpr int KEY_ITEM_B_WEAR_OBTAIN = 500000019;
inline constexpr int KEY_ITEM_A_WEAR_OBTAIN = 500000020;
inline constexpr int KEY_ITEM_S_WEAR_OBTAIN = 500000021;
inline constexpr int KEY_ITEM_SS_WEAR_OBTAIN = 500000022;
// The bike keys equal 500000055 plus the grade; A is 4 and gives 500000059. Grade 0 would hit
// KEY_ITEM_ENCHANT_MAX instead.
inline constexpr int KEY_ITEM_D_BIKE_OBTAIN = 500000056;
inline constexpr int KEY_ITEM_C_BIKE_OBTAIN = 500000057;
inline constexpr int KEY_ITEM_B_BIKE_OBTAIN = 500000058;
inline constexpr int KEY_ITEM_A_BIKE_OBTAIN = 500000059;
inline constexpr int KEY_ITEM_S_BIKE_OBTAIN = 500000060;
inline constexpr int KEY_ITEM_SS_BIKE_OBTAIN = 500000061;
// Here the key is 500000062 plus the grade, so C, 2, gives 500000064. Grade 0 would be the boss
// count of the WGP.
inline constexpr int KEY_ITEM_D_OBTAIN = 500000063;
inline constexpr int KEY_ITEM_C_OBTAIN = 500000064;
inline constexpr int KEY_ITEM_B_OBTAIN = 500000065;
inline constexpr int KEY_ITEM_A_OBTAIN = 500000066;
inline constexpr int KEY_ITEM_S_OBTAIN = 500000067;
inline constexpr int KEY_ITEM_SS_OBTAIN = 500000068;
// The key is 500000047 plus the grade: B, 3, gives 500000050. Grade 0 would be
// KEY_ITEM_SET_OBTAIN.
inline constexpr int KEY_ITEM_D_MAX_ENCHANT = 500000048;
inline constexpr int KEY_ITEM_C_MAX_ENCHANT = 500000049;
inline constexpr int KEY_ITEM_B_MAX_ENCHANT = 500000050;
inline constexpr int KEY_ITEM_A_MAX_ENCHANT = 500000051;
inline constexpr int KEY_ITEM_S_MAX_ENCHANT = 500000052;
inline constexpr int KEY_ITEM_SS_MAX_ENCHANT = 500000053;
inline constexpr int KEY_ITEM_ENCHANT_MAX = 500000055;
inline constexpr int KEY_ITEM_SET_OBTAIN = 500000047;
inline constexpr int KEY_CONSUM_OBTAIN = 500000023;
inline constexpr int KEY_CONSUM_USE = 500000024;
inline constexpr int KEY_ACTIVE_CONSUM_OBTAIN = 500000025;
inline constexpr int KEY_ACTIVE_CONSUM_USE = 500000026;
inline constexpr int KEY_PASSIVE_CONSUM_OBTAIN = 500000027;
inline constexpr int KEY_PASSIVE_CONSUM_USE = 500000028;
inline constexpr int KEY_ENCHANT_OBTAIN = 500000029;
inline constexpr int KEY_ENCHANT_SPEND = 500000030;
inline constexpr int KEY_GOLD_OBTAIN = 500000031;
// The base for Get_BoxObtain. The five keys must keep the order of the boxes in TYPE_KEY, bronze
// to diamond.
inline constexpr int KEY_BOX_BRONZE_OBTAIN = 500000032;
inline constexpr int KEY_BOX_SILVER_OBTAIN = 500000033;
inline constexpr int KEY_BOX_GOLD_OBTAIN = 500000034;
inline constexpr int KEY_BOX_CRYSTAL_OBTAIN = 500000035;
inline constexpr int KEY_BOX_DIAMOND_OBTAIN = 500000036;
// Comes right after diamond, so a box offset of 5 would count into the total. The range check
// before the addition prevents that.
inline constexpr int KEY_BOX_TOTAL_OBTAIN = 500000037;
// The base for Get_BoxOpen, in the same box order as the obtain keys and 6 above them: diamond has
// offset 4 and gives 500000042.
inline constexpr int KEY_BOX_BRONZE_OPEN = 500000038;
inline constexpr int KEY_BOX_SILVER_OPEN = 500000039;
inline constexpr int KEY_BOX_GOLD_OPEN = 500000040;
inline constexpr int KEY_BOX_CRYSTAL_OPEN = 500000041;
inline constexpr int KEY_BOX_DIAMOND_OPEN = 500000042;
inline constexpr int KEY_BOX_TOTAL_OPEN = 500000043;
inline constexpr int KEY_DAYIL_QUEST_COMPLETE = 500000044;
inline constexpr int KEY_SHOW_AD = 500000069;
}  // namespace E_STATISTICS_KEY

// The parts each rider starts with.
namespace BASIC_ITEMS {
// Read 42020202 as wear, part 02, tier 02, variant 02. Across one rider's wear only the part
// digits change.
inline constexpr int BASIC_RUDOZ_WEAR_PARTS_HELMET_TIER02_02 = 42020202;
inline constexpr int BASIC_RUDOZ_WEAR_PARTS_JERSEY_TIER02_02 = 42030202;
inline constexpr int BASIC_RUDOZ_WEAR_PARTS_PANTS_TIER02_02 = 42040202;
inline constexpr int BASIC_RUDOZ_WEAR_PARTS_SHOES_TIER02_02 = 42050202;
inline constexpr int BASIC_RUDOZ_WEAR_PARTS_GLOVES_TIER02_02 = 42060202;
inline constexpr int BASIC_RUDOZ_WEAR_PARTS_SAFEPADS_TIER02_02 = 42070202;
// The starting bike parts are of tier 01, while the starting wear is of tier 02.
inline constexpr int BASIC_RUDOZ_BIKE_PARTS_FRAME_TIER01_01 = 41020101;
inline constexpr int BASIC_RUDOZ_BIKE_PARTS_SUSPENSION_TIER01_01 = 41030101;
inline constexpr int BASIC_RUDOZ_BIKE_PARTS_GEAR_TIER01_01 = 41040101;
inline constexpr int BASIC_RUDOZ_BIKE_PARTS_FRONTTIRE_TIER01_01 = 41050101;
inline constexpr int BASIC_RUDOZ_BIKE_PARTS_REARTIRE_TIER01_01 = 41060101;
inline constexpr int BASIC_RUDOZ_BIKE_PARTS_SADDLE_TIER01_01 = 41070101;
// The variant is not a rider number: Devito has 04 for wear but 02 for the bike.
inline constexpr int BASIC_DEVITO_WEAR_PARTS_HELMET_TIER02_04 = 42020204;
inline constexpr int BASIC_DEVITO_WEAR_PARTS_JERSEY_TIER02_04 = 42030204;
inline constexpr int BASIC_DEVITO_WEAR_PARTS_PANTS_TIER02_04 = 42040204;
inline constexpr int BASIC_DEVITO_WEAR_PARTS_SHOES_TIER02_04 = 42050204;
inline constexpr int BASIC_DEVITO_WEAR_PARTS_GLOVES_TIER02_04 = 42060204;
inline constexpr int BASIC_DEVITO_WEAR_PARTS_SAFEPADS_TIER02_04 = 42070204;
inline constexpr int BASIC_DEVITO_BIKE_PARTS_FRAME_TIER01_02 = 41020102;
inline constexpr int BASIC_DEVITO_BIKE_PARTS_SUSPENSION_TIER01_02 = 41030102;
inline constexpr int BASIC_DEVITO_BIKE_PARTS_GEAR_TIER01_02 = 41040102;
inline constexpr int BASIC_DEVITO_BIKE_PARTS_FRONTTIRE_TIER01_02 = 41050102;
inline constexpr int BASIC_DEVITO_BIKE_PARTS_REARTIRE_TIER01_02 = 41060102;
inline constexpr int BASIC_DEVITO_BIKE_PARTS_SADDLE_TIER01_02 = 41070102;
// Marie has variant 05 for wear and 04 for the bike. The bike default of Get_BasicBikeUID is
// variant 03, which no rider starts with.
inline constexpr int BASIC_MARIE_WEAR_PARTS_HELMET_TIER02_05 = 42020205;
inline constexpr int BASIC_MARIE_WEAR_PARTS_JERSEY_TIER02_05 = 42030205;
inline constexpr int BASIC_MARIE_WEAR_PARTS_PANTS_TIER02_05 = 42040205;
inline constexpr int BASIC_MARIE_WEAR_PARTS_SHOES_TIER02_05 = 42050205;
inline constexpr int BASIC_MARIE_WEAR_PARTS_GLOVES_TIER02_05 = 42060205;
inline constexpr int BASIC_MARIE_WEAR_PARTS_SAFEPADS_TIER02_05 = 42070205;
inline constexpr int BASIC_MARIE_BIKE_PARTS_FRAME_TIER01_04 = 41020104;
inline constexpr int BASIC_MARIE_BIKE_PARTS_SUSPENSION_TIER01_04 = 41030104;
inline constexpr int BASIC_MARIE_BIKE_PARTS_GEAR_TIER01_04 = 41040104;
inline constexpr int BASIC_MARIE_BIKE_PARTS_FRONTTIRE_TIER01_04 = 41050104;
inline constexpr int BASIC_MARIE_BIKE_PARTS_REARTIRE_TIER01_04 = 41060104;
inline constexpr int BASIC_MARIE_BIKE_PARTS_SADDLE_TIER01_04 = 41070104;
}  // namespace BASIC_ITEMS

// The order carries meaning: ListTasksBySlot takes the first digit of a task type, less 1, as the
// position here. Reordering the riders would hand their tasks to one another.
inline constexpr std::array kRiderIds{TYPE_KEY::CHARACTER_RUDOZ, TYPE_KEY::CHARACTER_DEVITO, TYPE_KEY::CHARACTER_MARIE};
// The boss ladder is climbed from the highest id down to the champion.
inline constexpr int kFirstRungBossId = 29000028;
// The last step of the ladder has the lowest id, so from 29000028 down to here there are 28
// bosses, and the next boss is the current id less 1.
inline constexpr int kChampionBossId = 29000001;
// A limit separate from kStageLevelCount, though the values are equal; changing one does not
// change the other.
inline constexpr int kMaxRiderLevel = 50;
inline constexpr int kStageLevelCount = 50;
// ReadUpgrade reads a set of numbered columns for each level up to this one and stores level n at
// infos[n - 1]. Raising it needs more columns in the table and room in that array.
inline constexpr int kMaxUpgradeLevel = 5;

}  // namespace game
