#!/usr/bin/env python3
"""Writes the sample content pack's data tables (content/tables/*.csv).

Run from anywhere: python3 scripts/make_tables.py. The CSV files are committed; this script
is how they were made and how to remake them after a change here. The column layouts come
from the table records in data/*.h. Table text rules: a header
line, then one row per line, cells split at commas (no quoting), no blank lines and no line
break after the last row. Names and numbers are our own.
"""

import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "tables")

LANGS = ["EN", "KO", "JP", "CN", "CHA2", "FRANCE", "SPAIN", "GER", "POR", "RUA"]

# ---------------------------------------------------------------- column layouts
# Each table's C++ record (data/*.h) is the one description of its columns: the names of its
# Columns() list, in order, after the key. They are read from there, never written here.


def layout(header):
    """Column names of a record header's Columns() list."""
    with open(os.path.join(ROOT, "data", header), encoding="utf-8") as f:
        names = re.findall(r'Column\("(\w+)"', f.read())
    assert names, header
    return names


def stage_layout(header):
    """Column names of a stage row built on StageRowHead: its head, its own drops, then ETC."""
    head = layout("StageRowHead.h")
    return head[:-1] + layout(header) + head[-1:]


TEXTS_L = layout("TextRow.h")
WEAPON_L = layout("RefWeapon.h")
SHIELD_L = layout("RefShield.h")
JEWEL_L = layout("Ref13Jewel.h")
ARMOUR_L = layout("Ref3Helmet.h")  # every armour slot, and the pet with its first stat renamed
HONOR_L = layout("Ref16Honor.h")
SOUL_L = layout("RefSwordsoul.h")
TB_L = layout("RefTB.h")
ADV_L = layout("Ref19Adv.h")
ARTI_L = layout("RefArtipact.h")
SKIN_L = layout("RefSkin.h")
SKINCOL_L = layout("RefSkinCollect.h")
EQCOL_L = layout("EquipmentCollectionRow.h")
MATCOL_L = layout("RefMatCollect.h")
COUNT_L = layout("CountCollectionRow.h")
SKILL_L = layout("RefSkill.h")
PASSIVE_L = layout("RefSkill_Passive.h")
ITEM_L = layout("RefItem.h")
STAGE_L = stage_layout("RefStage.h")
STAGEBOSS_L = stage_layout("StageEquipmentDropRow.h")
STAGE4_L = stage_layout("StageExtraDropsRow.h")
STAGE6_L = layout("StageFiveMonsterRow.h")
STAGE8_L = [c for c in STAGE6_L if c != "STAGE_DROP_MAT2_NUM"]  # modes 8 and 9: no second count
MAGIC_L = layout("RefMagicshop.h")
MAGIC2_L = layout("RefMagicshop2.h")
FAST_L = layout("RefFastquest.h")
assert TEXTS_L == LANGS, TEXTS_L


# ---------------------------------------------------------------- counts

# Rows per equipment kind (eq_type 0..21; 20 has no table). The scene data's MAX_EQ_INDEX
# must use these numbers (content/tables/ShippedTableCounts.h carries them).
# Avatars 21-29 are the event dungeon's (one per monster type).
EQ_COUNT = {0: 113, 1: 35, 2: 35, 3: 21, 4: 21, 5: 21, 6: 21, 7: 21, 8: 21, 9: 21, 10: 21, 11: 21,
            12: 21, 13: 300, 14: 21, 15: 40, 16: 29, 17: 21, 18: 25, 19: 33, 20: 0, 21: 21}
STAGE_COUNT = {0: 60, 1: 20, 2: 20, 4: 100, 5: 100, 6: 10, 7: 10, 8: 8, 9: 10, 10: 10, 11: 15}
SKILLS = 5
PASSIVES = 40
MAGICSHOP = 20
MAGICSHOP2 = 12
FASTQUEST = 99
ITEMS = 20
COLLECT = {"SkinCollect": 8, "MonCollect": 40, "EqCollect": 21, "Eq2Collect": 21, "MatCollect": 20,
           "WpCollect": 35, "SdCollect": 35, "SkinPCollect": 28}

# Monster, boss and map numbers the stage rows use; the templates must know them.
MONSTERS = 60      # wave monsters 1..60
BOSS_BASE = 200    # bosses 201..230
BACKGROUNDS = 12
WEATHERS = 4
OBSTACLES = 3
# The treasure chest's stage has no row: the rules fix its map at these numbers.
TREASURE_BACKGROUND = 51
TREASURE_WEATHER = 15
MUSIC = 5


def rare_of(index, per):
    """Rarity of the index-th item when each rarity 1..7 has `per` items in a row."""
    return min(7, (index - 1) // per + 1)


# ---------------------------------------------------------------- texts

TEXTS = {}       # language table: id -> list of 10 cells
NAMES = {}       # name table: id -> list of 10 cells


def text(table, tid, en, **other):
    """A text in English; other languages given by column name, the rest copy the English."""
    row = [other.get(lang, en) for lang in LANGS]
    row[0] = en
    table[tid] = row


RARE_NAMES = {  # (EN, KO, JP, CN, CHA2, FRANCE, SPAIN, GER, POR, RUA)
    420: ("Common", "일반", "ノーマル", "普通", "普通", "Commun", "Común", "Gewöhnlich", "Comum", "Обычный"),
    421: ("Uncommon", "고급", "アンコモン", "优秀", "優秀", "Peu commun", "Poco común", "Ungewöhnlich", "Incomum", "Необычный"),
    422: ("Rare", "희귀", "レア", "稀有", "稀有", "Rare", "Raro", "Selten", "Raro", "Редкий"),
    423: ("Unique", "유니크", "ユニーク", "独特", "獨特", "Unique", "Único", "Einzigartig", "Único", "Уникальный"),
    424: ("Legend", "전설", "レジェンド", "传说", "傳說", "Légende", "Leyenda", "Legende", "Lenda", "Легенда"),
    710: ("Mythic", "신화", "ミシック", "神话", "神話", "Mythique", "Mítico", "Mythisch", "Mítico", "Мифический"),
    709: ("Ancient", "고대", "エンシェント", "远古", "遠古", "Ancien", "Antiguo", "Uralt", "Antigo", "Древний"),
}

# Interface texts the game asks for by number. Every id from 1 to TEXT_IDS_UP_TO exists in
# both text tables; the ones below have their proper words, the rest a visible stand-in.
UI = {
    1: "-", 15: "Damage", 16: "Attack Speed", 19: "Craft", 22: "Material", 23: "Watch Videos",
    24: "Shop", 34: "Auto Battle", 41: "No Grade", 43: " on the leaderboard", 57: "Free", 60: "Play Time",
    64: "Mine", 78: "Hero", 80: "Equipment", 86: "Skill", 88: "Potion", 99: "Hard",
    103: "Event", 109: "Item Gain", 110: "Welcome Gift", 113: "Battle", 116: "Hell",
    143: "Duration", 161: "Damage", 163: "Gold Gain", 168: "Break", 169: "Clear Dark Castle",
    175: "Drops x2", 214: "The inventory is full.", 218: "Not available yet.", 227: "Boss",
    245: "Gold x2", 250: "sec", 266: "Critical Chance", 268: "purchased.",
    269: "Auto skill", 274: "Critical Damage", 285: "Purchase complete.", 299: "Double Attack",
    301: "Miss", 324: "Upgrade Skills", 341: "Merge Skins", 342: "Collection", 344: "EXP Gain",
    347: "Stat Points", 382: "Player Level", 383: "All Cleared", 470: "Buy a Pack",
    479: "Buy Gems", 487: "Piece", 492: "Defeat Monsters", 493: "Clear Stages", 497: "Reach Stage",
    508: "Magic Resistance", 525: "Heal", 527: "Defense", 528: "HP", 529: "Critical",
    530: "Critical DMG", 534: "Frozen Cave", 535: "Tower of Trials", 536: "Abyss", 537: "Raid",
    542: "Unlock", 544: "Upgrade Equipment", 573: "Stage", 595: "Reward received!",
    599: "Magic Shop", 709: RARE_NAMES[709][0], 710: RARE_NAMES[710][0], 711: "Hit Success",
    714: "Combat Power", 715: "Weight", 716: "Skill Charge", 717: "Magic Hit", 718: "Reduction",
    719: "Potion Ability", 721: "Weapon", 722: "Restores HP.", 723: "Raises attack speed.",
    724: "Raises critical damage.", 730: "Very Slow", 731: "Slow", 732: "Normal", 733: "Fast",
    734: "Very Fast", 806: "Watch a Video", 811: "Draw a Skin", 827: "HP Recovery",
    828: "Haste", 829: "Fury", 857: "Talisman", 861: "Box", 862: "Beast Forest",
    863: "Dark Castle", 870: "STR", 871: "DEX", 872: "INT", 873: "VIT", 874: "A new ability line opened!",
    875: "is now stronger.", 876: "Charm", 883: "Skill Charge Speed", 912: "Play a little longer first: the mine can be collected 100 seconds of play after the last collection.",
    919: "Damage Down", 922: "Treasure Chest", 923: "Please sign in first.", 931: "Anti-Magic",
    941: "Recovery", 942: "Critical Damage", 944: "Attack Speed", 949: "Draw Equipment",
    955: "Red Potion", 956: "Green Potion", 957: "Purple Potion", 994: "Event Dungeons", 995: "World", 996: "Special Dungeons",
    997: "Best Damage", 998: "Fire Temple", 1007: "Ice Temple", 1018: "Adventurer Grade",
    1019: "Grade Trial ", 1020: "Iron", 1021: "Bronze", 1022: "Silver", 1023: "Gold",
    1024: "Platinum", 1025: "Diamond", 1026: "Master", 1027: "Grand Master", 1108: "Unlocks at",
    1181: "Avatar", 1204: "Event Dungeon", 1216: "Magic Book", 1266: "Parry",
    1267: "Blocks every blow for a moment and strikes back.", 1282: "Golem", 1283: "Sunken City",
    1284: "Artifact", 1285: "Mastery", 1289: "Very Lucky", 1290: "Lucky", 1291: "Even",
    1292: "Unlucky", 1293: "Very Unlucky", 1294: "Cursed",
    # Texts of the game's own beyond the tutorials' ids.
    1345: "No reward today: less than 100 seconds of play since your last check-in. "
          "Check in again tomorrow; the daily quests and shop reset then.",
}
TEXT_IDS_UP_TO = 1300

# Ability names (name table 405 + sp_index).
ABILITY_NAMES = ["Damage", "Damage %", "Defense", "Defense %", "HP", "HP %", "Miss", "Hit Success",
                 "Reduction", "Gold Gain", "Item Gain", "Potion Ability", "Weight", "Magic Resistance",
                 "Magic Hit", "Skill Charge", "Attack Speed", "Critical Chance", "Critical Damage",
                 "Double Attack", "STR", "DEX", "INT", "VIT", "EXP Gain", "Anti-Magic"]
CHAPTER_NAMES = {51: "Green Meadow", 52: "Whispering Woods", 53: "Misty Swamp", 54: "Red Canyon",
                 55: "Bone Desert", 56: "Frost Peaks", 61: "Ashen Fortress", 62: "Sky Ruins",
                 63: "Dark Abyss", 64: "Throne of Night"}


# Material names (name table MATERIAL_NAME_BASE + material index), in the families the rules
# colour them by: each family's steps run from the plain one to the rarest.
MATERIAL_NAME_BASE = 9000
MATERIAL_FAMILIES = [
    (1, ["Iron Ore", "Copper Ore", "Silver Ore", "Gold Ore", "Mithril Ore", "Obsidian Ore"]),
    (7, ["Green Crystal", "Blue Crystal", "Red Crystal", "Violet Crystal"]),
    (11, ["Rough Stone", "Green Stone", "Blue Stone", "Red Stone", "Violet Stone"]),
    (16, ["Rough Gem", "Green Gem", "Blue Gem", "Red Gem", "Violet Gem"]),
    (21, ["Leather", "Cloth", "Bone", "Feather", "Fang", "Scale"]),
    (27, ["Green Essence", "Blue Essence", "Red Essence", "Violet Essence"]),
    (31, ["Oak Wood", "Green Wood", "Blue Wood", "Red Wood", "Violet Wood"]),
    (36, ["Wild Herb", "Green Herb", "Blue Herb", "Red Herb", "Violet Herb"]),
    (41, ["Plain Rune", "Green Rune", "Blue Rune", "Red Rune", "Violet Rune"]),
    (46, ["Ancient Relic", "Fire Stone", "Ice Stone", "Leaf Stone", "Star Dust", "Sun Shard", "Moon Shard",
          "Star Shard", "Dragon Scale", "Phoenix Feather"]),
    (56, ["Old Coin %s" % r for r in ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X")]),
    (66, ["Beast Hide", "Tough Hide", "Thick Hide", "Scarred Hide", "King's Hide"]),
    (71, ["Spirit Dust", "Spirit Mote", "Spirit Gleam", "Spirit Flame", "Spirit Heart"]),
    (76, ["Shadow Shard", "Shadow Core", "Shadow Orb", "Shadow Crown", "Shadow Heart"]),
    (81, ["Mythic %s" % w for w in ("Ore", "Crystal", "Stone", "Gem", "Leather", "Essence", "Wood", "Herb",
                                     "Rune", "Relic", "Dust", "Shard", "Scale", "Feather", "Hide", "Core",
                                     "Orb")]),
    (98, ["Mystery Ore", "Boss Coin"]),
]

# The battle's first lessons, one per hero level 0 to 20 (language table TUTORIAL_TEXT_BASE + level).
TUTORIAL_TEXT_BASE = 1301
TUTORIAL_LESSONS = [
    "Your hero fights on his own: watch him walk to the monsters and strike.",
    "From now on your hero walks on by himself after each wave: beat the boss to clear the stage.",
    "Potions are open: tap the red potion when your health runs low.",
    "Your skills fill up as you fight: tap a skill to cast it.",
    "From now on your hero drinks a potion by himself when his health runs low: the options say when.",
    "Stars: one for the clear; one for keeping over 80% of your health; one for clearing within two minutes. "
    "A chapter's stars earn reward boxes on the world map.",
    "Every clear brings materials: craft them into equipment in the workshop.",
    "Put on better equipment before a hard stage.",
    "The shop is open in the lobby: draw equipment there.",
    "Auto battle casts your skills for you.",
    "The Dark Castle is open on the world map: its raids take tickets that come back with time.",
    "The gold mine digs while you fight: collect it in the lobby.",
    "Green potions make you strike faster.",
    "Purple potions make your critical blows hurt more.",
    "The Treasure Chest is open on the world map: the harder you hit it the more gold it pays.",
    "Dungeons need tickets: they come back with time.",
    "Hero abilities raise your numbers for good.",
    "Hard stages drop better charms.",
    "Collections give lasting bonuses: fill them in the lobby.",
    "Keep your potions stocked: the potion shop after a battle fills them up for gems.",
    "You know the road now: good hunting!",
]

# What each lobby tutorial popup teaches, by tutorial number 0 to 22 (language table
# TUTORIAL_POPUP_TEXT_BASE + number).
TUTORIAL_POPUP_TEXT_BASE = 1322
TUTORIAL_POPUP_LESSONS = [
    "The gold mine digs gold while you are away.",
    "Equipment is open: wear what you find to grow stronger.",
    "The hero page is open: spend stat points on your hero.",
    "Skills are open: power up your skills with orbs.",
    "The workshop is open: craft equipment from materials.",
    "The shop is open: draws and packs await.",
    "The gold mine is open: start it and collect its gold.",
    "Potions are open: fill your potion bag before a fight.",
    "A support weapon can now be worn.",
    "Equipment can now be broken into materials.",
    "A new mode is open on the world map.",
    "A new mode is open on the world map.",
    "The magic shop is open.",
    "Quests are open: clear them for rewards.",
    "Events are open.",
    "Hero abilities are open.",
    "A new mode is open on the world map.",
    "A new mode is open on the world map.",
    "A new mode is open on the world map.",
    "A new mode is open on the world map; its shop too.",
    "A new mode is open on the world map.",
    "A new mode is open on the world map.",
    "Sword souls are open: one waits for you.",
]


def build_texts():
    for tid in range(1, TEXT_IDS_UP_TO + 1):
        text(TEXTS, tid, "(text %d)" % tid)
        text(NAMES, tid, "(name %d)" % tid)
    for tid, en in UI.items():
        text(TEXTS, tid, en)
        text(NAMES, tid, en)
    for tid, words in RARE_NAMES.items():
        cells = dict(zip(LANGS, words))
        text(TEXTS, tid, words[0], **cells)
        text(NAMES, tid, words[0], **cells)
    text(NAMES, 1, "-")
    for k, name in enumerate(ABILITY_NAMES, start=1):
        text(NAMES, 405 + k, name)
    for tid, name in CHAPTER_NAMES.items():
        text(NAMES, tid, name)
    # The skill-block notice floated over the hero.
    text(NAMES, 422, "Skills Sealed!")
    for first, names in MATERIAL_FAMILIES:
        for k, name in enumerate(names):
            text(NAMES, MATERIAL_NAME_BASE + first + k, name)
    for level, lesson in enumerate(TUTORIAL_LESSONS):
        text(TEXTS, TUTORIAL_TEXT_BASE + level, lesson)
        text(NAMES, TUTORIAL_TEXT_BASE + level, lesson)
    for number, lesson in enumerate(TUTORIAL_POPUP_LESSONS):
        text(TEXTS, TUTORIAL_POPUP_TEXT_BASE + number, lesson)
        text(NAMES, TUTORIAL_POPUP_TEXT_BASE + number, lesson)


def name_id(kind, index):
    """Name-table id of an item of an equipment kind: 10000 + kind * 1000 + index."""
    return 10000 + kind * 1000 + index


def add_name(tid, en):
    text(NAMES, tid, en)
    return tid


# ---------------------------------------------------------------- writing

TABLES = {}


def table(file_name, header, rows):
    TABLES[file_name] = (header, rows)


def cell(value):
    if isinstance(value, float):
        out = repr(value)
        return out[:-2] if out.endswith(".0") else out
    value = str(value)
    assert "," not in value and "\n" not in value, value
    return value


def write_all():
    os.makedirs(OUT, exist_ok=True)
    for file_name, (header, rows) in sorted(TABLES.items()):
        keys = [r[0] for r in rows]
        assert len(keys) == len(set(keys)), file_name
        for r in rows:
            assert len(r) == len(header), (file_name, r)
        lines = [",".join(header)] + [",".join(cell(c) for c in r) for r in rows]
        with open(os.path.join(OUT, file_name), "w", encoding="utf-8", newline="") as f:
            f.write("\n".join(lines))


def cols(*names):
    return ["id"] + list(names)


# ---------------------------------------------------------------- equipment

PREFIX = ["Worn", "Sturdy", "Fine", "Heroic", "Royal", "Mythic", "Ancient"]
KIND_WORDS = {0: "Costume", 1: "Sword", 2: "Shield", 3: "Helmet", 4: "Gloves", 5: "Armor", 6: "Belt",
              7: "Wings", 8: "Boots", 9: "Necklace", 10: "Earring", 11: "Ring", 12: "Guard", 13: "Charm",
              14: "Tome", 15: "Pet", 16: "Avatar", 17: "Sword Soul", 18: "Talisman", 19: "Grade",
              21: "Relic"}
VARIANT = ["of Dawn", "of Dusk", "of Storms", "of Embers", "of Frost"]


def item_name(kind, index, rare):
    return "%s %s %s" % (PREFIX[rare - 1], KIND_WORDS[kind], VARIANT[(index - 1) % len(VARIANT)])


# Abilities armour pieces may carry: (sp_index, base value)
SP_CHOICES = [(1, 4), (3, 3), (5, 20), (7, 1), (8, 1), (9, 2), (10, 2), (11, 2), (12, 2), (14, 1),
              (15, 1), (16, 1), (17, 1), (18, 1), (19, 3), (20, 1), (21, 2), (22, 2), (23, 2), (24, 2)]


def sp_pair(index, rare, shift):
    sp, base = SP_CHOICES[(index * 3 + shift) % len(SP_CHOICES)]
    return sp, base * rare


# The workshop's first single craft of a common weapon always makes this one: it is common too.
FIRST_CRAFT_WEAPON = 10


def weapons():
    rows = []
    for i in range(1, EQ_COUNT[1] + 1):
        r = 1 if i == FIRST_CRAFT_WEAPON else rare_of(i, 5)
        name = "Worn Sword of the Forge" if i == FIRST_CRAFT_WEAPON else item_name(1, i, r)
        dmg = 10 * r * r + 4 * i
        speed = round(0.45 - 0.05 * ((i - 1) % 5) - 0.01 * (r - 1), 2)
        skill = ((i - 1) % SKILLS) + 1 if r >= 3 else 0
        rows.append([i, name, add_name(name_id(1, i), name), r, 2 * r + i // 5, 1 + (i - 1) % 3,
                     dmg // 2, dmg, speed, 5 * r, 2 + r, 150 + 10 * r, r, round(dmg / max(speed, 0.05), 1),
                     1 + (i - 1) % 5, skill, 5 + r if skill else 0, 100 + 20 * r if skill else 0, ""])
    table("Weapon.csv", cols(*WEAPON_L), rows)


def shields():
    rows = []
    for i in range(1, EQ_COUNT[2] + 1):
        r = rare_of(i, 5)
        name = item_name(2, i, r)
        sp1, v1 = sp_pair(i, r, 0)
        sp2, v2 = sp_pair(i, r, 7) if r >= 3 else (0, 0)
        rows.append([i, name, add_name(name_id(2, i), name), r, 6 * r * r + 2 * i, r + i % 3,
                     sp1, v1, sp2, v2, round(1.0 + 1.5 * r, 1)])
    table("2_Sd.csv", cols(*SHIELD_L), rows)


def armour(kind, file_name, with_passive=True, first="ITEM_DEFENSE"):
    rows = []
    for i in range(1, EQ_COUNT[kind] + 1):
        r = rare_of(i, 3)
        name = item_name(kind, i, r)
        sp1, v1 = sp_pair(i + kind, r, 0)
        sp2, v2 = sp_pair(i + kind, r, 5) if r >= 2 else (0, 0)
        row = [i, name, add_name(name_id(kind, i), name), r, 4 * r * r + i + kind, sp1, v1, sp2, v2]
        if with_passive:
            row.append(r if r >= 4 else 0)
        rows.append(row)
    names = list(ARMOUR_L if with_passive else JEWEL_L)
    names[3] = first
    table(file_name, cols(*names), rows)


def charms():
    # 1-100 normal charms, 101-200 their hard variants, 201-300 their hell variants.
    rows = []
    for i in range(1, EQ_COUNT[13] + 1):
        base = (i - 1) % 100 + 1
        tier = (i - 1) // 100
        r = min(7, rare_of(base, 15) + tier)
        name = "%s%s" % (item_name(13, base, r), ["", " (Hard)", " (Hell)"][tier])
        sp1, v1 = sp_pair(base, r, 2)
        sp2, v2 = sp_pair(base, r, 9) if r >= 3 else (0, 0)
        rows.append([i, name, add_name(name_id(13, i), name), r, 2 * r + base // 10, sp1, v1, sp2, v2])
    table("13_jewel.csv", cols(*JEWEL_L), rows)


def honors():
    rows = []
    for i in range(1, EQ_COUNT[16] + 1):
        r = rare_of(i, 3)
        name = item_name(16, i, r)
        rows.append([i, name, add_name(name_id(16, i), name), r, 5 * r, 50 * r, 8, i, 10 * r, 0,
                     11 + (i - 1) % 30, 3 * r])
    table("16_honor.csv", cols(*HONOR_L), rows)


def swordsouls():
    rows = []
    for i in range(1, EQ_COUNT[17] + 1):
        r = rare_of(i, 3)
        name = item_name(17, i, r)
        sp1, v1 = sp_pair(i, r, 4)
        sp2, v2 = sp_pair(i, r, 11)
        buy_type = 2 if r >= 5 else 1
        price = 100 * r if buy_type == 2 else 5000 * r * r
        rows.append([i, name, add_name(name_id(17, i), name), r, 3 * r, sp1, v1, sp2, v2, buy_type, price,
                     50 + 25 * r])
    table("17_swordsoul.csv", cols(*SOUL_L), rows)


def tbs():
    rows = []
    for i in range(1, EQ_COUNT[18] + 1):
        r = rare_of(i, 3)
        name = item_name(18, i, r)
        rows.append([i, name, add_name(name_id(18, i), name), r, 2 * r, 10 * r + i, 6 * r + i, 80 * r, 5 * r])
    table("18_tb.csv", cols(*TB_L), rows)


def adventurer_grades():
    # Grades 1-11, then their hard (12-22) and hell (23-33) tiers.
    rows = []
    for i in range(1, EQ_COUNT[19] + 1):
        b = (i - 1) % 11 + 1
        tier = (i - 1) // 11
        r = min(7, (b + 1) // 2 + tier)
        name = "Grade %d%s" % (b, ["", " (Hard)", " (Hell)"][tier])
        rows.append([i, name, add_name(name_id(19, i), name), r, 2 * i, 20 * i, i, ""])
    table("19_advanturer.csv", cols(*ADV_L), rows)


def artifacts():
    rows = []
    for i in range(1, EQ_COUNT[21] + 1):
        r = rare_of(i, 3)
        name = item_name(21, i, r)
        sp1, v1 = sp_pair(i, r, 6)
        rows.append([i, name, add_name(name_id(21, i), name), r, 4 * r, sp1, v1])
    table("21_artipact.csv", cols(*ARTI_L), rows)


def skins():
    # Skin 1 is the starting costume; four skins of every star 1 to 7.
    rows = []
    for i in range(1, EQ_COUNT[0] + 1):
        r = rare_of(i, 4)
        name = item_name(0, i, r)
        k = (i - 1) % 4
        rows.append([i, name, add_name(name_id(0, i), name), r, r if k == 0 else 0, r if k == 1 else 0,
                     r if k == 2 else 0, 2 * r, r if k == 3 else 0, 30 * r, r, r if r >= 4 else 0, 0])
    table("skin.csv", cols(*SKIN_L), rows)


# ---------------------------------------------------------------- collections and proficiency

def collections():
    rows = []
    for n in range(1, COLLECT["SkinCollect"] + 1):
        base = (n - 1) * 3 + 1
        members = [base + k for k in range(6) if base + k <= EQ_COUNT[0]]
        members += [0] * (6 - len(members))
        name = "Wardrobe Set %d" % n
        sp, v = sp_pair(n, (n + 1) // 2 + 1, 1)
        rows.append([n, name, add_name(3000 + n, name)] + members + [sp, v, ""])
    table("Skin_Collect.csv", cols(*SKINCOL_L), rows)

    def count_table(file_name, key, name_base, name_fmt, thing_count, thing_rare, need, mat_base):
        out = []
        for n in range(1, COLLECT[key] + 1):
            thing = (n - 1) % thing_count + 1
            r = thing_rare(thing)
            name = name_fmt % n
            sp, v = sp_pair(n, r, 3)
            out.append([n, name, add_name(name_base + n, name), r, thing, need(n, r),
                        mat_base + (n - 1) % 5, 2 * r, sp, v, ""])
        table(file_name, cols(*COUNT_L), out)

    count_table("Mon_Collect.csv", "MonCollect", 3100, "Hunter's Record %d", MONSTERS,
                lambda m: min(7, (m - 1) // 9 + 1), lambda n, r: 20 * r, 11)
    count_table("Wp_Collect.csv", "WpCollect", 3200, "Blade Memory %d", EQ_COUNT[1],
                lambda w: rare_of(w, 5), lambda n, r: 2 * r, 16)
    count_table("Sd_Collect.csv", "SdCollect", 3300, "Bulwark Memory %d", EQ_COUNT[2],
                lambda s: rare_of(s, 5), lambda n, r: 2 * r, 31)
    count_table("SkinP_Collect.csv", "SkinPCollect", 3400, "Costume Album %d", EQ_COUNT[0],
                lambda s: rare_of(s, 4), lambda n, r: r, 36)

    def eq_table(file_name, key, name_base, name_fmt):
        out = []
        for n in range(1, COLLECT[key] + 1):
            r = rare_of(n, 3)
            name = name_fmt % n
            sp, v = sp_pair(n, r, 8)
            out.append([n, name, add_name(name_base + n, name), r, n, 1, n, 1, n, 1, n, 1, sp, v, ""])
        table(file_name, cols(*EQCOL_L), out)

    eq_table("Eq_Collect.csv", "EqCollect", 3500, "Knight's Outfit %d")
    eq_table("Eq2_Collect.csv", "Eq2Collect", 3600, "Wanderer's Gear %d")

    out = []
    for n in range(1, COLLECT["MatCollect"] + 1):
        r = min(5, (n - 1) // 4 + 1)
        name = "Alchemist's Shelf %d" % n
        mats = [(n + k * 7 - 1) % 46 + 1 for k in range(5)]
        nums = [5 * r + k for k in range(5)]
        sp, v = sp_pair(n, r, 10)
        out.append([n, name, add_name(3700 + n, name), r] + mats + nums + [sp, v, ""])
    table("Mat_Collect.csv", cols(*MATCOL_L), out)


def proficiency():
    # One step per item, keyed by the item index: experience base, material base, ability per level.
    def pro(file_name, kind, per, name_base, sp_cycle):
        out = []
        for i in range(1, EQ_COUNT[kind] + 1):
            r = rare_of(i, per)
            name = "%s Mastery %d" % (KIND_WORDS[kind], i)
            sp = sp_cycle[(i - 1) % len(sp_cycle)]
            out.append([i, name, add_name(name_base + i, name), r, i, 20 + 10 * r, 11 + (i - 1) % 35, 2 + r,
                        sp, r])
            out[-1].append("")
        table(file_name, cols(*COUNT_L), out)

    pro("Wp_Pro.csv", 1, 5, 3800, [1, 2, 18, 19])
    pro("Sd_Pro.csv", 2, 5, 3850, [3, 4, 5, 6])
    pro("Skin_Pro.csv", 0, 4, 3900, [5, 7, 8, 17])


# ---------------------------------------------------------------- skills, items, shops, quests

def skills():
    # (name, description, rarity, kind, price, upgrade, damage %, fixed, cooldown, effect, value, time)
    defs = [
        ("Whirlwind", "Spins and cuts every foe around.", 1, 1, 0, 100, 180, 20, 8, 0, 0, 0),
        ("Wave Slash", "Sends a blade wave through the line.", 2, 2, 500, 150, 250, 40, 12, 0, 0, 0),
        ("Heal", "Restores a share of HP.", 3, 4, 2000, 200, 0, 100, 20, 30, 20, 0),
        ("War Cry", "Raises damage for a while.", 4, 3, 5000, 300, 0, 0, 30, 2, 25, 10),
        ("Soul King", "Calls the soul king to strike beside you with every attack for a while.", 5, 3, 10000,
         400, 0, 0, 35, 28, 100, 10),
    ]
    rows = []
    for n, d in enumerate(defs[:SKILLS], start=1):
        name, info = d[0], d[1]
        rows.append([n, name, add_name(4000 + n, name), add_name(4100 + n, info)] + list(d[2:]) + [""])
    table("skill.csv", cols(*SKILL_L), rows)

    rows = []
    for n in range(1, PASSIVES + 1):
        sp = ((n - 1) % 24) + 1
        r = rare_of(n, 6)
        name = "Talent of %s %d" % (ABILITY_NAMES[sp - 1], (n - 1) // 24 + 1)
        info = "Raises %s." % ABILITY_NAMES[sp - 1]
        buy_type = [1, 2, 3, 0][(n - 1) % 4]
        price = float(1000 * 10 ** ((n - 1) // 8)) if buy_type == 1 else float(10 * n)
        rows.append([n, name, add_name(4200 + n, name), add_name(4300 + n, info), r, buy_type,
                     price, sp, 1 + r, 10 + 5 * r, ""])
    table("skillPassive.csv", cols(*PASSIVE_L), rows)


def items():
    rows = []
    for n in range(1, ITEMS + 1):
        r = rare_of(n, 3)
        name = "Supply %d" % n
        rows.append([n, name, add_name(4400 + n, name), r, n, 2 * n, 3 * n, 4 * n, 0])
    table("Item.csv", cols(*ITEM_L), rows)


def material_rare(index):
    """Rarity of a material index, as the rules rate materials."""
    for lo, hi, first in ((7, 10, 2), (11, 15, 1), (16, 20, 1), (27, 30, 2), (31, 35, 1), (36, 40, 1),
                          (41, 45, 1)):
        if lo <= index <= hi:
            return first + index - lo
    return 6 if index == 46 else 1


def magic_shops():
    # The row key is the material index the offer sells; its stars follow the material's rarity.
    rows = []
    for n in range(1, MAGICSHOP + 1):
        r = min(5, material_rare(n))
        name = "Curio %d" % n
        rows.append([n, name, add_name(4500 + n, name), n, 0, n, 1 + (n % 3) * 2, r, 1000 * r * r, 10 * r])
    table("Magicshop.csv", cols(*MAGIC_L), rows)

    # One-day exchanges: (goods kind, index, count) for (price kind, index, amount). Fire and ice
    # stones are never sold: the stone resets and the start-up ice-stone check count only the
    # stones the stages give.
    trades = [(0, 1, 5, 4, 0, 3), (0, 2, 5, 4, 0, 3), (5, 3, 1, 4, 0, 10), (2, 0, 50, 4, 0, 20),
              (1, 0, 100000, 2, 0, 30), (0, 21, 10, 1, 0, 50000), (0, 46, 1, 2, 0, 100), (3, 0, 30, 4, 0, 5),
              (6, 6, 5, 2, 0, 80), (7, 6, 5, 2, 0, 80), (8, 1, 3, 4, 0, 15), (9, 0, 10, 2, 0, 60)]
    rows = []
    for n, trade in enumerate(trades[:MAGICSHOP2], start=1):
        name = "Trade %d" % n
        rows.append([n, name, add_name(4600 + n, name)] + list(trade))
    table("Magicshop2.csv", cols(*MAGIC2_L), rows)


def fast_quests():
    # The guided chain: kills, boss kills, draws, videos, stage clears, levels and stat points in turn.
    rows = []
    for n in range(1, FASTQUEST + 1):
        step = (n - 1) % 7
        tier = (n - 1) // 7 + 1
        goal = [(1, 0, 10 * tier), (2, 0, tier), (3, 0, tier), (4, 0, 1),
                (5, (tier - 1) % 3, 2 * tier if (tier - 1) % 3 == 0 else tier), (6, 0, 2 + 2 * tier),
                (7, (tier - 1) % 4, 3 * tier)][step]
        reward = [(1, 0, 500 * tier), (2, 0, 10 + tier), (3, 0, 5 * tier), (4, 0, tier),
                  (9, 1 + tier % 4, 1), (10, 11 + tier % 30, 2 + tier), (2, 0, 20)][step]
        name = "Guided Step %d" % n
        rows.append([n, name, add_name(4700 + n, name)] + list(goal) + list(reward) + [""])
    table("Fastquest.csv", cols(*FAST_L), rows)


# ---------------------------------------------------------------- stages

def monsters_for(stage):
    base = (stage - 1) % MONSTERS
    return [(base + k * 3) % MONSTERS + 1 for k in range(4)]


def stage_head(mode, stage, name_base, boss_lv, normal_lv, ruby, gold, exp, mat_index, mat_per):
    name = "%s %d" % (["Chapter Stage", "Dark Castle", "Beast Forest", "", "Tower Floor", "Fire Temple",
                       "", "", "", "", "Golem", "Sunken City"][mode], stage)
    return [stage, name, add_name(name_base + stage, name), boss_lv, normal_lv] + monsters_for(stage) + [
        BOSS_BASE + (stage - 1) % 30 + 1, 1 + (stage - 1) // 10 % BACKGROUNDS, (stage - 1) % WEATHERS,
        stage % OBSTACLES, 1 + (stage - 1) // 10 % MUSIC, ruby, gold, exp, mat_index, mat_per]


def stages():
    rows = []
    for s in range(1, STAGE_COUNT[0] + 1):
        chapter = (s - 1) // 10 + 1
        head = stage_head(0, s, 5000, 3 * s + 2, 3 * s, s // 10, 100 * s, 20 * s, 11 + (s - 1) % 35, 30.0)
        eq_type = 3 + (s - 1) % 10                     # one armour kind per stage in turn
        eq_index = min(EQ_COUNT[eq_type], 1 + (chapter - 1) * 3 + (s - 1) % 3)
        rows.append(head + [eq_type, eq_index, 5.0, min(100, s), 3.0, 0])
    table("Stage.csv", cols(*STAGE_L), rows)

    for mode, file_name, base in ((1, "BossRaid.csv", 5100), (2, "StagePet.csv", 5200)):
        rows = []
        for s in range(1, STAGE_COUNT[mode] + 1):
            head = stage_head(mode, s, base, 10 * s + 10, 10 * s, 5 + s, 0, 40 * s, 11 + (s - 1) % 35, 100.0)
            eq_type = 15 if mode == 2 else 17
            rows.append(head + [1 + s // 5, eq_type, min(7, 1 + s // 6), min(7, 2 + s // 5), 10.0, 0])
        table(file_name, cols(*STAGEBOSS_L), rows)

    for mode, file_name, base in ((4, "Stage4Nazaric.csv", 5300), (5, "Stage5.csv", 5400),
                                  (10, "Stage10.csv", 5500), (11, "Stage11.csv", 5600)):
        rows = []
        for s in range(1, STAGE_COUNT[mode] + 1):
            head = stage_head(mode, s, base, 5 * s + 5, 5 * s, s, 50 * s, 30 * s, 11 + (s - 1) % 35, 50.0)
            rows.append(head + [0, 21 + s % 6, 20.0, 41 + s % 5, 10.0, 0])
        table(file_name, cols(*STAGE4_L), rows)

    for mode, file_name, with_mat2 in ((6, "Stage6.csv", True), (7, "Stage7.csv", True),
                                       (8, "Stage8.csv", False), (9, "Stage9.csv", False)):
        rows = []
        for s in range(1, STAGE_COUNT[mode] + 1):
            row = [s, "Trial %d-%d" % (mode, s), 8 * s + 10 * mode, 8 * s + 10 * mode + 5] + monsters_for(s + mode) + [
                BOSS_BASE + (s + mode) % 30 + 1, 1 + (s + mode) % BACKGROUNDS, 1 + s % MUSIC, s % OBSTACLES,
                s % WEATHERS, 11 + (s - 1) % 35, 40.0]
            if with_mat2:
                row.append(s)
            row += [min(7, 1 + s // 4), min(7, 2 + s // 3), 15.0]
            rows.append(row)
        layout = STAGE6_L if with_mat2 else STAGE8_L
        table(file_name, cols(*layout), rows)


# ---------------------------------------------------------------- main

def text_tables():
    header = cols(*LANGS)
    table("Language.csv", header, [[k] + v for k, v in sorted(TEXTS.items())])
    table("Name.csv", header, [[k] + v for k, v in sorted(NAMES.items())])


def counts_header():
    eq = ", ".join(str(EQ_COUNT[k]) for k in range(22))
    lines = [
        "#pragma once",
        "// Row counts of the shipped tables, for the scene data that bounds its loops by them",
        "// (written by scripts/make_tables.py together with the tables).",
        "",
        "#include <cstdint>",
        "",
        "struct ShippedTableCounts {",
        "  // Items per equipment kind (eq_type 0 to 21; kind 20 has no table).",
        "  static constexpr int32_t MAX_EQ_INDEX[22] = {%s};" % eq,
        "  static constexpr int32_t MAX_CHAPTER = %d;" % (STAGE_COUNT[0] // 10),
    ]
    names = {0: "MAX_MODE_0_MISSION", 1: "MAX_MODE_1_DARKCASTLE", 2: "MAX_MODE_2_BEAST", 4: "MAX_MODE_4_NAZARIC",
             5: "MAX_MODE_5", 6: "MAX_MODE_6", 7: "MAX_MODE_7", 8: "MAX_MODE_8", 9: "MAX_MODE_9",
             10: "MAX_MODE_10_BONG_GOLEM", 11: "MAX_MODE_11_SUNKENCITY"}
    for mode, field in names.items():
        lines.append("  static constexpr int32_t %s = %d;" % (field, STAGE_COUNT[mode]))
    lines += [
        "  static constexpr int32_t MAX_MAGICSHOP_INDEX = %d;" % MAGICSHOP,
        "  static constexpr int32_t MAX_INDEX_QUEST = %d;  // last step of the guided chain" % FASTQUEST,
        "  static constexpr int32_t SKILLS = %d;" % SKILLS,
        "  static constexpr int32_t PASSIVE_SKILLS = %d;" % PASSIVES,
        "  static constexpr int32_t MAGICSHOP2 = %d;" % MAGICSHOP2,
    ]
    for key, n in COLLECT.items():
        lines.append("  static constexpr int32_t %s = %d;" % (key.upper(), n))
    lines += [
        "  // Numbers the stage rows use for monsters, bosses and maps.",
        "  static constexpr int32_t MONSTERS = %d;             // wave monsters 1..MONSTERS" % MONSTERS,
        "  static constexpr int32_t FIRST_BOSS = %d, LAST_BOSS = %d;" % (BOSS_BASE + 1, BOSS_BASE + 30),
        "  static constexpr int32_t BACKGROUNDS = %d;          // 1..BACKGROUNDS" % BACKGROUNDS,
        "  static constexpr int32_t WEATHERS = %d;             // 0..WEATHERS-1" % WEATHERS,
        "  static constexpr int32_t OBSTACLES = %d;            // 0..OBSTACLES-1" % OBSTACLES,
        "  static constexpr int32_t MUSIC = %d;                // 1..MUSIC" % MUSIC,
        "  // The treasure chest's map, fixed by the rules beyond the rows' ranges.",
        "  static constexpr int32_t TREASURE_BACKGROUND = %d, TREASURE_WEATHER = %d;" % (TREASURE_BACKGROUND,
                                                                                      TREASURE_WEATHER),
        "  // Every id 1..TEXT_IDS_UP_TO exists in both text tables.",
        "  static constexpr int32_t TEXT_IDS_UP_TO = %d;" % TEXT_IDS_UP_TO,
        "};",
        "",
    ]
    with open(os.path.join(OUT, "ShippedTableCounts.h"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))



def main():
    build_texts()
    weapons()
    shields()
    for kind, file_name in ((3, "3_helmet.csv"), (4, "4_glove.csv"), (5, "5_armor.csv"), (6, "6_belt.csv"),
                            (7, "7_wing.csv"), (8, "8_shoes.csv"), (9, "9_neckless.csv"), (10, "10_earring.csv"),
                            (11, "11_ring.csv"), (12, "12_guarder.csv"), (14, "14_book.csv")):
        armour(kind, file_name)
    armour(15, "15_pet.csv", first="ITEM_DAM")
    charms()
    honors()
    swordsouls()
    tbs()
    adventurer_grades()
    artifacts()
    skins()
    collections()
    proficiency()
    skills()
    items()
    magic_shops()
    fast_quests()
    stages()
    text_tables()  # last: the other tables add their names
    write_all()
    counts_header()
    print("wrote %d tables to %s" % (len(TABLES), OUT))


if __name__ == "__main__":
    main()
