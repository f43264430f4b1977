#!/usr/bin/python3
# Cuts the game's font for the browser build: every character in the game's own texts (the
# sources' literals), printable ASCII, GB2312's symbols and its 3,755 first-level characters
# (what a player types in a preset's name). The .notdef glyph keeps its box outline, so a
# character outside the cut draws as a visible box.
#   web-font.py FONT OUT.ttf SRC_DIR...
import pathlib
import sys

from fontTools import subset


def game_text(dirs):
    chars = set()
    for d in dirs:
        for path in pathlib.Path(d).rglob('*'):
            if path.suffix in ('.cpp', '.hpp', '.html', '.js') and path.is_file():
                chars.update(c for c in path.read_text(encoding='utf-8') if ord(c) > 0x7e)
    return chars


def gb2312(first_row, last_row):
    chars = set()
    for hi in range(0xa0 + first_row, 0xa0 + last_row + 1):
        for lo in range(0xa1, 0xff):
            try:
                chars.add(bytes([hi, lo]).decode('gb2312'))
            except UnicodeDecodeError:
                pass
    return chars


def main():
    font, out, *dirs = sys.argv[1:]
    chars = game_text(dirs) | gb2312(1, 9) | gb2312(16, 55)
    chars |= {chr(c) for c in range(0x20, 0x7f)}
    chars.discard('\ufeff')
    options = subset.Options()
    options.font_number = 0
    options.notdef_outline = True
    options.hinting = False
    options.layout_features = ['*']
    options.name_IDs = ['*']
    loaded = subset.load_font(font, options)
    sub = subset.Subsetter(options)
    sub.populate(text=''.join(sorted(chars)))
    sub.subset(loaded)
    notdef = loaded['glyf']['.notdef']
    if notdef.numberOfContours <= 0:
        sys.exit('lingfu: the font has no box for a missing character (.notdef is empty)')
    subset.save_font(loaded, out, options)
    kept = len(loaded.getBestCmap())
    print(f'lingfu: cut the font to {kept} characters ({pathlib.Path(out).stat().st_size} bytes)')


if __name__ == '__main__':
    main()
