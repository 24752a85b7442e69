"""arrange_typelib.py FILE NAME...

Does to a type library, in place, what widl cannot be told: puts its type descriptions into the
given order (widl takes them as they are first used), and marks its dispatch interfaces as not
extensible (widl refuses that attribute on an event interface).
"""
import struct
import sys

HEADER_SIZE = 0x54
TYPE_COUNT = 0x20  # In the header.

# The segments that are read here.
TYPES, IMPLEMENTED, GUIDS, NAMES, DESCRIPTORS = 0, 3, 5, 7, 9

# A type's record and its fields. A type is referred to by the offset of its record.
TYPE_SIZE = 0x64
KIND, MEMBERS, MEMBER_COUNTS, FLAGS, NAME, BASE = 0x00, 0x04, 0x18, 0x30, 0x34, 0x54

TKIND_INTERFACE, TKIND_DISPATCH = 3, 4
TYPEFLAG_FNONEXTENSIBLE = 0x80
VT_USERDEFINED = 29


class Library:
    def __init__(self, content):
        self.data = bytearray(content)
        self.count = self.get(TYPE_COUNT)

    def get(self, at):
        return struct.unpack_from("<i", self.data, at)[0]

    def put(self, at, value):
        struct.pack_into("<i", self.data, at, value)

    def entries(self, segment, size):
        """Where each entry of a segment lies in the file."""
        directory_entry = HEADER_SIZE + 4 * self.count + 16 * segment
        start = self.get(directory_entry)
        return range(start, start + self.get(directory_entry + 4), size)

    def types(self):
        return self.entries(TYPES, TYPE_SIZE)

    def kind(self, record):
        return self.get(record + KIND) & 0xF

    def name(self, record):
        entry = self.entries(NAMES, 1)[self.get(record + NAME)]
        return self.data[entry + 12:entry + 12 + self.data[entry + 8]].decode()

    def members(self, record):
        """The block that describes a type's functions and constants."""
        count = sum(struct.unpack_from("<HH", self.data, record + MEMBER_COUNTS))
        start = self.get(record + MEMBERS)
        return self.data[start:start + 4 + self.get(start) + 12 * count] if count else b""

    def references(self):
        """Every place in the file that may refer to a type."""
        yield from self.entries(IMPLEMENTED, 16)
        yield from (entry + 16 for entry in self.entries(GUIDS, 24))
        yield from (entry + 4 for entry in self.entries(DESCRIPTORS, 8)
                    if self.get(entry) & 0xFFFF == VT_USERDEFINED)
        yield from (record + BASE for record in self.types()
                    if self.kind(record) in (TKIND_INTERFACE, TKIND_DISPATCH))
        names = self.entries(NAMES, 1)
        entry = names.start
        while entry < names.stop:
            yield entry
            entry += 12 + (self.data[entry + 8] + 3) // 4 * 4


def arrange(library, order):
    types = library.types()
    by_name = {library.name(record): record for record in types}
    if sorted(by_name) != sorted(order):
        sys.exit(f"The order must name exactly these types: {' '.join(by_name)}")
    wanted = [by_name[name] for name in order]

    # Imported types, and "none", have numbers that are no record's offset.
    moved = {old - types.start: new - types.start for old, new in zip(wanted, types)}
    for at in library.references():
        library.put(at, moved.get(library.get(at), library.get(at)))

    # The member blocks end the file, in the order of their types.
    contents = [(library.data[old:old + TYPE_SIZE], library.members(old)) for old in wanted]
    size = len(library.data)
    del library.data[library.get(types[0] + MEMBERS):]
    for index, (record, (fields, members)) in enumerate(zip(types, contents)):
        library.data[record:record + TYPE_SIZE] = fields
        library.put(record + KIND, index << 16 | library.get(record + KIND) & 0xFFFF)
        library.put(record + MEMBERS, len(library.data))
        library.data += members
        if library.kind(record) == TKIND_DISPATCH:
            library.put(record + FLAGS, library.get(record + FLAGS) | TYPEFLAG_FNONEXTENSIBLE)
    if len(library.data) != size:
        sys.exit("This type library is not laid out as expected.")


def main():
    path, *order = sys.argv[1:]
    with open(path, "rb") as file:
        library = Library(file.read())
    arrange(library, order)
    with open(path, "wb") as file:
        file.write(library.data)


main()
