"""The colour emoji the game draws: a part of Noto Color Emoji (Debian
`fonts-noto-color-emoji`), the faces, hearts, animals, food, weather and
Christmas things a child is likely to type on a card. The whole font is 11 MB;
this part keeps the size of the phone and browser builds down. An emoji left
out (and any emoji with a skin tone, whose pictures are not kept) is refused
when typed, as every character that no font of the game can draw is."""
from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
LICENCE = "/usr/share/doc/fonts-noto-color-emoji/copyright"

RANGES = [
    (0x1F600, 0x1F64F),     # smileys and cat faces
    (0x1F970, 0x1F976),     # more faces: hearts, party, hot, cold
    (0x1F929, 0x1F92A),     # star-struck, zany
    (0x1F917, 0x1F917),     # hug
    (0x1F493, 0x1F49F),     # hearts
    (0x2764, 0x2764),
    (0x1F9E1, 0x1F9E1),
    (0x1F90D, 0x1F90E),
    (0x1F384, 0x1F385),     # Christmas tree, Santa
    (0x1F380, 0x1F383),     # ribbon, present, cake, pumpkin
    (0x1F386, 0x1F393),     # fireworks to graduation cap
    (0x26C4, 0x26C4),       # snowman without snow
    (0x2603, 0x2603),       # snowman
    (0x2744, 0x2744),       # snowflake
    (0x2B50, 0x2B50),       # star
    (0x1F31F, 0x1F320),     # glowing and shooting star
    (0x2728, 0x2728),       # sparkles
    (0x1F514, 0x1F514),     # bell
    (0x1F56F, 0x1F56F),     # candle
    (0x1F6F7, 0x1F6F7),     # sled
    (0x1F9E3, 0x1F9E4),     # scarf, gloves
    (0x1F9E6, 0x1F9E6),     # socks
    (0x1F36A, 0x1F36A),     # cookie
    (0x1F95B, 0x1F95B),     # glass of milk
    (0x1F98C, 0x1F98C),     # deer
    (0x1F400, 0x1F43F),     # animals
    (0x1F98A, 0x1F98B),     # fox, butterfly
    (0x1F984, 0x1F984),     # unicorn
    (0x1F427, 0x1F427),
    (0x1F345, 0x1F37F),     # food
    (0x1F300, 0x1F31E),     # weather, moon and sun
    (0x2600, 0x2601), (0x26C5, 0x26C5), (0x2614, 0x2614), (0x26A1, 0x26A1),
    (0x1F308, 0x1F308),
    (0x1F44B, 0x1F44B), (0x1F44D, 0x1F44F), (0x1F64C, 0x1F64C), (0x1F64F, 0x1F64F),   # hands
    (0x270C, 0x270C),
    (0x1F680, 0x1F680), (0x1F697, 0x1F697), (0x1F682, 0x1F682),     # rocket, car, train
    (0x26BD, 0x26BD), (0x1F3C0, 0x1F3C0), (0x1F3B5, 0x1F3B6),       # balls, music
    (0x1F3E0, 0x1F3E0),     # house
]


def codepoints():
    return sorted({c for first, last in RANGES for c in range(first, last + 1)})


def make(dst):
    font = TTFont(SOURCE, recalcTimestamp=False)   # the same file at every run
    cmap = font.getBestCmap()
    wanted = [c for c in codepoints() if c in cmap]
    options = subset.Options()
    options.layout_features = []        # no joined sequences or skin tones: single pictures only
    options.drop_tables += ["GSUB"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    sub = subset.Subsetter(options)
    sub.populate(unicodes=wanted)
    sub.subset(font)
    font.save(dst)
    return len(wanted)
