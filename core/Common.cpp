/*
 * Holds name tables that are read by index: sound files, images and numbered save strings. There
 * is no logic, so position carries the meaning, and an entry moved or inserted changes what
 * existing indices stand for. A count raised without new names leaves null pointers at the end,
 * while one that is too small does not compile. Const arrays at namespace scope are local to their
 * file by default, so the included header has to declare them extern for code such as CTrash.cpp
 * to link.
 */
#include "core/Common.h"

// Index 15 is SYS_006.mp3, which CTrash.cpp plays through kTapSound, so an entry added before it
// would change the tap sound.
const char* const sound[kSoundCount] = {
    "BGM1_22k.wav", "SE_010.mp3",       "SE_002.mp3",  "SE_003.mp3",  "SE_004.mp3",  "SE_005.mp3",
    "SE_006.mp3",   "SE_001.mp3",       "SE_007.mp3",  "SE_009.mp3",  "SYS_001.mp3", "SYS_002.mp3",
    "SYS_003.mp3",  "SYS_004_botu.mp3", "SYS_005.mp3", "SYS_006.mp3", "SYS_007.mp3", "SYS_008.mp3",
    "SYS_009.mp3",  "SYS_010.mp3",      "SYS_011.mp3", "SYS_012.mp3", "SYS_013.mp3"};

// Follows the order of sound but has no entry for BGM1_22k.wav, SYS_005.mp3 or SYS_013.mp3, so the
// indices differ: by 1 up to SYS_004_botu.mp3 and by 2 after it. SYS_006.mp3 is 13 here and 15 in
// sound.
const SoundInfo soundInfo[kSoundInfoCount] = {
    {"SE_010.mp3", 0},       {"SE_002.mp3", 0},  {"SE_003.mp3", 0},  {"SE_004.mp3", 0},
    {"SE_005.mp3", 0},       {"SE_006.mp3", 0},  {"SE_001.mp3", 0},  {"SE_007.mp3", 0},
    {"SE_009.mp3", 0},       {"SYS_001.mp3", 2}, {"SYS_002.mp3", 1}, {"SYS_003.mp3", 1},
    {"SYS_004_botu.mp3", 1}, {"SYS_006.mp3", 1}, {"SYS_007.mp3", 0}, {"SYS_008.mp3", 0},
    {"SYS_009.mp3", 0},      {"SYS_010.mp3", 0}, {"SYS_011.mp3", 0}, {"SYS_012.mp3", 0}};

// The order is not that of the numbers in the names: index 0 is UI_Cha_04 and index 6 is
// UI_Cha_02. Entries 36 to 47 of collectionTexture repeat these twelve names in this order.
const char* const gakiTexture[kGakiKindCount] = {
    "UI_Cha_04_01_hanatare.png",    "UI_Cha_05_01_okame.png",   "UI_Cha_06_01_shusai.png",
    "UI_Cha_07_01_debchin.png",     "UI_Cha_08_01_deko.png",    "UI_Cha_09_01_taisho.png",
    "UI_Cha_02_01_riman.png",       "UI_Cha_03_01_shacho.png",  "UI_Cha_11_01_mushisensh.png",
    "UI_Cha_12_01_shougakusei.png", "UI_Cha_10_01_kumicho.png", "UI_Cha_13_01_warashi.png"};

// Three entries per level, with the last digit counting down. Level L and digit n sit at (L - 1) *
// 3 + 3 - n, so lv4-1 is at 9 + 2 = 11.
const char* const okashiTexture[15] = {
    "UI_okashi_lv1-3.png", "UI_okashi_lv1-2.png", "UI_okashi_lv1-1.png", "UI_okashi_lv2-3.png",
    "UI_okashi_lv2-2.png", "UI_okashi_lv2-1.png", "UI_okashi_lv3-3.png", "UI_okashi_lv3-2.png",
    "UI_okashi_lv3-1.png", "UI_okashi_lv4-3.png", "UI_okashi_lv4-2.png", "UI_okashi_lv4-1.png",
    "UI_okashi_lv5-3.png", "UI_okashi_lv5-2.png", "UI_okashi_lv5-1.png"};

// Laid out like okashiTexture, so one index means the same level and digit in both: index 3 is
// lv2-3.
const char* const omotyaTexture[15] = {
    "UI_omocha_lv1-3.png", "UI_omocha_lv1-2.png", "UI_omocha_lv1-1.png", "UI_omocha_lv2-3.png",
    "UI_omocha_lv2-2.png", "UI_omocha_lv2-1.png", "UI_omocha_lv3-3.png", "UI_omocha_lv3-2.png",
    "UI_omocha_lv3-1.png", "UI_omocha_lv4-3.png", "UI_omocha_lv4-2.png", "UI_omocha_lv4-1.png",
    "UI_omocha_lv5-3.png", "UI_omocha_lv5-2.png", "UI_omocha_lv5-1.png"};

// The index does not follow the button number: index 0 is button_03 and index 3 is button_01.
// Entries 8 and 9 are the on and off images of one button.
const char* const iconTexture[12] = {
    "UI_button_03_LVUPokashi_on.png", "UI_button_04_LVUPomocha_on.png",
    "UI_button_02_LVUPsouji_on.png",  "UI_button_01_back_on.png",
    "UI_button_05_buy_on.png",        "UI_Others_14_star_on.png",
    "UI_button_06_uraguchi.png",      "UI_button_07_shoumen.png",
    "UI_button_09_option_on.png",     "UI_button_09_option_off.png",
    "UI_button_10_option_miru.png",   "UI_button_11_option_tojiru.png"};

// Runs forward to image 04 and back, so entry i equals entry 6 - i. Played in a loop, the first
// image would come twice in a row, at index 6 and then 0.
const char* const grandmaAnim[7] = {"UI_Cha_01_01_baba.png", "UI_Cha_01_02_baba.png",
                                    "UI_Cha_01_03_baba.png", "UI_Cha_01_04_baba.png",
                                    "UI_Cha_01_03_baba.png", "UI_Cha_01_02_baba.png",
                                    "UI_Cha_01_01_baba.png"};

// The index is the digit itself, and the file number is the digit plus 17, as in UI_Others_24_7
// for 7.
const char* const NumTexture[10] = {
    "UI_Others_17_0.png", "UI_Others_18_1.png", "UI_Others_19_2.png", "UI_Others_20_3.png",
    "UI_Others_21_4.png", "UI_Others_22_5.png", "UI_Others_23_6.png", "UI_Others_24_7.png",
    "UI_Others_25_8.png", "UI_Others_26_9.png"};

// Three stretches: 0 to 35 hold icons 01 to 36 once each in mixed order, 36 to 47 hold the
// gakiTexture names, and 48 to 59 cycle through icons 41 down to 37. In the last stretch five
// images serve twelve entries, so an image name does not identify an entry.
const char* const collectionTexture[kZukanCount] = {
    "Art_zukan_icon_19.png",        "Art_zukan_icon_01.png",    "Art_zukan_icon_20.png",
    "Art_zukan_icon_02.png",        "Art_zukan_icon_21.png",    "Art_zukan_icon_03.png",
    "Art_zukan_icon_04.png",        "Art_zukan_icon_22.png",    "Art_zukan_icon_05.png",
    "Art_zukan_icon_23.png",        "Art_zukan_icon_06.png",    "Art_zukan_icon_24.png",
    "Art_zukan_icon_25.png",        "Art_zukan_icon_07.png",    "Art_zukan_icon_26.png",
    "Art_zukan_icon_08.png",        "Art_zukan_icon_27.png",    "Art_zukan_icon_09.png",
    "Art_zukan_icon_10.png",        "Art_zukan_icon_28.png",    "Art_zukan_icon_11.png",
    "Art_zukan_icon_29.png",        "Art_zukan_icon_12.png",    "Art_zukan_icon_30.png",
    "Art_zukan_icon_31.png",        "Art_zukan_icon_13.png",    "Art_zukan_icon_32.png",
    "Art_zukan_icon_14.png",        "Art_zukan_icon_33.png",    "Art_zukan_icon_15.png",
    "Art_zukan_icon_16.png",        "Art_zukan_icon_34.png",    "Art_zukan_icon_17.png",
    "Art_zukan_icon_35.png",        "Art_zukan_icon_18.png",    "Art_zukan_icon_36.png",
    "UI_Cha_04_01_hanatare.png",    "UI_Cha_05_01_okame.png",   "UI_Cha_06_01_shusai.png",
    "UI_Cha_07_01_debchin.png",     "UI_Cha_08_01_deko.png",    "UI_Cha_09_01_taisho.png",
    "UI_Cha_02_01_riman.png",       "UI_Cha_03_01_shacho.png",  "UI_Cha_11_01_mushisensh.png",
    "UI_Cha_12_01_shougakusei.png", "UI_Cha_10_01_kumicho.png", "UI_Cha_13_01_warashi.png",
    "Art_zukan_icon_41.png",        "Art_zukan_icon_40.png",    "Art_zukan_icon_39.png",
    "Art_zukan_icon_38.png",        "Art_zukan_icon_37.png",    "Art_zukan_icon_41.png",
    "Art_zukan_icon_40.png",        "Art_zukan_icon_39.png",    "Art_zukan_icon_38.png",
    "Art_zukan_icon_37.png",        "Art_zukan_icon_41.png",    "Art_zukan_icon_40.png"};

// The numbers cannot be carried over from collectionTexture: index 16 is 31 here and icon 27
// there. From index 48 on, the number is the index plus 1.
const char* const zukanInfoTBL[kZukanCount] = {
    "Art_zukan_19.png", "Art_zukan_01.png", "Art_zukan_20.png", "Art_zukan_02.png",
    "Art_zukan_21.png", "Art_zukan_03.png", "Art_zukan_04.png", "Art_zukan_22.png",
    "Art_zukan_05.png", "Art_zukan_23.png", "Art_zukan_06.png", "Art_zukan_24.png",
    "Art_zukan_25.png", "Art_zukan_07.png", "Art_zukan_26.png", "Art_zukan_08.png",
    "Art_zukan_31.png", "Art_zukan_09.png", "Art_zukan_10.png", "Art_zukan_27.png",
    "Art_zukan_11.png", "Art_zukan_28.png", "Art_zukan_12.png", "Art_zukan_29.png",
    "Art_zukan_30.png", "Art_zukan_13.png", "Art_zukan_32.png", "Art_zukan_14.png",
    "Art_zukan_33.png", "Art_zukan_15.png", "Art_zukan_16.png", "Art_zukan_34.png",
    "Art_zukan_17.png", "Art_zukan_35.png", "Art_zukan_18.png", "Art_zukan_36.png",
    "Art_zukan_37.png", "Art_zukan_39.png", "Art_zukan_44.png", "Art_zukan_38.png",
    "Art_zukan_41.png", "Art_zukan_40.png", "Art_zukan_45.png", "Art_zukan_47.png",
    "Art_zukan_42.png", "Art_zukan_43.png", "Art_zukan_46.png", "Art_zukan_48.png",
    "Art_zukan_49.png", "Art_zukan_50.png", "Art_zukan_51.png", "Art_zukan_52.png",
    "Art_zukan_53.png", "Art_zukan_54.png", "Art_zukan_55.png", "Art_zukan_56.png",
    "Art_zukan_57.png", "Art_zukan_58.png", "Art_zukan_59.png", "Art_zukan_60.png"};

// Entry i equals entry 48 + i of zukanInfoTBL, so the two lists have to change together.
const char* const scrnarioTexture[12] = {
    "Art_zukan_49.png", "Art_zukan_50.png", "Art_zukan_51.png", "Art_zukan_52.png",
    "Art_zukan_53.png", "Art_zukan_54.png", "Art_zukan_55.png", "Art_zukan_56.png",
    "Art_zukan_57.png", "Art_zukan_58.png", "Art_zukan_59.png", "Art_zukan_60.png"};

// The number is the index plus 1, so entry 0 is isCollection1. It is unrelated to the number in
// the image name, as collectionTexture[0] is icon 19.
const char* const saveIsCollection[kZukanCount] = {
    "isCollection1",  "isCollection2",  "isCollection3",  "isCollection4",  "isCollection5",
    "isCollection6",  "isCollection7",  "isCollection8",  "isCollection9",  "isCollection10",
    "isCollection11", "isCollection12", "isCollection13", "isCollection14", "isCollection15",
    "isCollection16", "isCollection17", "isCollection18", "isCollection19", "isCollection20",
    "isCollection21", "isCollection22", "isCollection23", "isCollection24", "isCollection25",
    "isCollection26", "isCollection27", "isCollection28", "isCollection29", "isCollection30",
    "isCollection31", "isCollection32", "isCollection33", "isCollection34", "isCollection35",
    "isCollection36", "isCollection37", "isCollection38", "isCollection39", "isCollection40",
    "isCollection41", "isCollection42", "isCollection43", "isCollection44", "isCollection45",
    "isCollection46", "isCollection47", "isCollection48", "isCollection49", "isCollection50",
    "isCollection51", "isCollection52", "isCollection53", "isCollection54", "isCollection55",
    "isCollection56", "isCollection57", "isCollection58", "isCollection59", "isCollection60"};

const char* const saveIsNew[kZukanCount] = {
    "isNew1",  "isNew2",  "isNew3",  "isNew4",  "isNew5",  "isNew6",  "isNew7",  "isNew8",
    "isNew9",  "isNew10", "isNew11", "isNew12", "isNew13", "isNew14", "isNew15", "isNew16",
    "isNew17", "isNew18", "isNew19", "isNew20", "isNew21", "isNew22", "isNew23", "isNew24",
    "isNew25", "isNew26", "isNew27", "isNew28", "isNew29", "isNew30", "isNew31", "isNew32",
    "isNew33", "isNew34", "isNew35", "isNew36", "isNew37", "isNew38", "isNew39", "isNew40",
    "isNew41", "isNew42", "isNew43", "isNew44", "isNew45", "isNew46", "isNew47", "isNew48",
    "isNew49", "isNew50", "isNew51", "isNew52", "isNew53", "isNew54", "isNew55", "isNew56",
    "isNew57", "isNew58", "isNew59", "isNew60"};

// The prefix keeps these apart from saveIsNew: index 9 is isNewDead10 here and isNew10 there.
const char* const saveIsNewDead[kZukanCount] = {
    "isNewDead1",  "isNewDead2",  "isNewDead3",  "isNewDead4",  "isNewDead5",  "isNewDead6",
    "isNewDead7",  "isNewDead8",  "isNewDead9",  "isNewDead10", "isNewDead11", "isNewDead12",
    "isNewDead13", "isNewDead14", "isNewDead15", "isNewDead16", "isNewDead17", "isNewDead18",
    "isNewDead19", "isNewDead20", "isNewDead21", "isNewDead22", "isNewDead23", "isNewDead24",
    "isNewDead25", "isNewDead26", "isNewDead27", "isNewDead28", "isNewDead29", "isNewDead30",
    "isNewDead31", "isNewDead32", "isNewDead33", "isNewDead34", "isNewDead35", "isNewDead36",
    "isNewDead37", "isNewDead38", "isNewDead39", "isNewDead40", "isNewDead41", "isNewDead42",
    "isNewDead43", "isNewDead44", "isNewDead45", "isNewDead46", "isNewDead47", "isNewDead48",
    "isNewDead49", "isNewDead50", "isNewDead51", "isNewDead52", "isNewDead53", "isNewDead54",
    "isNewDead55", "isNewDead56", "isNewDead57", "isNewDead58", "isNewDead59", "isNewDead60"};

// The number is the index plus 1, not the one in the image name: index 6 is gakiTypeNumNow7, while
// gakiTexture[6] is UI_Cha_02.
const char* const saveGakiTypeNumNow[kGakiKindCount] = {
    "gakiTypeNumNow1", "gakiTypeNumNow2",  "gakiTypeNumNow3",  "gakiTypeNumNow4",
    "gakiTypeNumNow5", "gakiTypeNumNow6",  "gakiTypeNumNow7",  "gakiTypeNumNow8",
    "gakiTypeNumNow9", "gakiTypeNumNow10", "gakiTypeNumNow11", "gakiTypeNumNow12"};

const char* const saveGakiShopNumNow[kGakiKindCount] = {
    "gakiShopNumNow1", "gakiShopNumNow2",  "gakiShopNumNow3",  "gakiShopNumNow4",
    "gakiShopNumNow5", "gakiShopNumNow6",  "gakiShopNumNow7",  "gakiShopNumNow8",
    "gakiShopNumNow9", "gakiShopNumNow10", "gakiShopNumNow11", "gakiShopNumNow12"};

const char* const saveGakiNowBad[kGakiKindCount] = {
    "gakiNowBad1", "gakiNowBad2", "gakiNowBad3", "gakiNowBad4",  "gakiNowBad5",  "gakiNowBad6",
    "gakiNowBad7", "gakiNowBad8", "gakiNowBad9", "gakiNowBad10", "gakiNowBad11", "gakiNowBad12"};

const char* const saveShopGakiNowBad[kGakiKindCount] = {
    "shopGakiNowBad1", "shopGakiNowBad2",  "shopGakiNowBad3",  "shopGakiNowBad4",
    "shopGakiNowBad5", "shopGakiNowBad6",  "shopGakiNowBad7",  "shopGakiNowBad8",
    "shopGakiNowBad9", "shopGakiNowBad10", "shopGakiNowBad11", "shopGakiNowBad12"};

// A new shop paper raises both its shop counter and its kind counter, so the shop number is a part
// of the kind number, not an addition to it.
const char* const savePaperShopNumNow[kPaperKindCount] = {"paperShopNumNow1", "paperShopNumNow2",
                                                          "paperShopNumNow3", "paperShopNumNow4"};

const char* const savePaperTypeNumNow[kPaperKindCount] = {"paperTypeNumNow1", "paperTypeNumNow2",
                                                          "paperTypeNumNow3", "paperTypeNumNow4"};

// CTrashManager keeps the flag of web place i under entry i, so place 0 is isSpiderTrash1. It
// loops over kWebPlaceCount, which is 3, and so uses the first three strings. A renamed string
// would no longer find the flag stored under the old one.
const char* const saveIsSpiderTrash[kSpiderSlotCount] = {
    "isSpiderTrash1", "isSpiderTrash2", "isSpiderTrash3", "isSpiderTrash4", "isSpiderTrash5"};
