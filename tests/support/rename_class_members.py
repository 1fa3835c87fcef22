#!/usr/bin/env python3
"""Renames names in a compiled Java class: every CONSTANT_Utf8 entry of the
constant pool whose text is OLD becomes NEW. Lets a test class carry method
names that Java source cannot (keywords such as "if" or "do").

usage: rename_class_members.py IN.class OUT.class OLD=NEW [OLD=NEW ...]
"""
import struct
import sys

# Sizes of the constant-pool entries after their tag, by tag; Utf8 (1) is
# read by its length. Long (5) and Double (6) take two slots.
FIXED_SIZES = {3: 4, 4: 4, 5: 8, 6: 8, 7: 2, 8: 2, 9: 4, 10: 4, 11: 4, 12: 4,
               15: 3, 16: 2, 17: 4, 18: 4, 19: 2, 20: 2}


def rename(data, renames):
    if data[:4] != b"\xca\xfe\xba\xbe":
        raise ValueError("not a class file")
    out = bytearray(data[:10])
    count = struct.unpack(">H", data[8:10])[0]
    pos = 10
    index = 1
    done = set()
    while index < count:
        tag = data[pos]
        if tag == 1:
            length = struct.unpack(">H", data[pos + 1:pos + 3])[0]
            text = data[pos + 3:pos + 3 + length]
            name = text.decode("utf-8")
            if name in renames:
                done.add(name)
                text = renames[name].encode("utf-8")
            out += bytes([1]) + struct.pack(">H", len(text)) + text
            pos += 3 + length
        elif tag in FIXED_SIZES:
            size = 1 + FIXED_SIZES[tag]
            out += data[pos:pos + size]
            pos += size
            if tag in (5, 6):
                index += 1
        else:
            raise ValueError("unknown constant-pool tag %d at byte %d" % (tag, pos))
        index += 1
    missing = set(renames) - done
    if missing:
        raise ValueError("names not in the class: " + ", ".join(sorted(missing)))
    # Everything after the pool refers to it by index only.
    out += data[pos:]
    return bytes(out)


def main(argv):
    if len(argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    renames = dict(arg.split("=", 1) for arg in argv[3:])
    with open(argv[1], "rb") as f:
        data = f.read()
    with open(argv[2], "wb") as f:
        f.write(rename(data, renames))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
