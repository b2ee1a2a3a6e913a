"""What a score cannot say: a player's breath on a long note, and the silence in which the last one dies away."""

import struct

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, META = 0x80, 0x90, 0xB0, 0xC0, 0xFF
EXPRESSION = 11
# The fiddle, the cello, the horns and the two flutes, as General MIDI programs.
SOLOISTS = {40, 42, 60, 73, 77}
BREATH = (116, 120, 124, 127, 127, 126, 124, 121, 118, 114, 110, 105, 100, 94, 88, 82)
LONG_NOTE_BEATS = 1.4
RING_OUT_BEATS = 16


def read_number(data, at):
    value = 0
    while True:
        value = value << 7 | data[at] & 0x7F
        at += 1
        if data[at - 1] < 0x80:
            return value, at


def number_bytes(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.append(value & 0x7F | 0x80)
    return bytes(reversed(groups))


def read_track(data):
    """Pairs of tick and message. abc2midi writes every status byte, and no system messages."""
    events, tick, at = [], 0, 0
    while at < len(data):
        delta, at = read_number(data, at)
        tick += delta
        if data[at] == META:
            length, start = read_number(data, at + 2)
            end = start + length
        else:
            end = at + (2 if data[at] & 0xF0 == PROGRAM else 3)
        events.append((tick, data[at:end]))
        at = end
    return events


def track_bytes(events):
    data, previous = b"", 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        data += number_bytes(tick - previous) + message
        previous = tick
    return b"MTrk" + struct.pack(">I", len(data)) + data


def breaths(events, beat):
    is_soloist, start = False, 0
    for tick, message in events:
        kind, channel = message[0] & 0xF0, message[0] & 0x0F
        if kind == PROGRAM:
            is_soloist = message[1] in SOLOISTS
        elif kind == NOTE_ON:
            start = tick
        elif kind == NOTE_OFF and is_soloist:
            levels = BREATH if tick - start >= LONG_NOTE_BEATS * beat else BREATH[2:3]
            for step, level in enumerate(levels):
                yield start + (tick - start) * step // len(levels), bytes((CONTROL | channel, EXPRESSION, level))


def phrased(midi):
    track_count, beat = struct.unpack_from(">HH", midi, 10)
    at = 14
    result = midi[:at]
    for _ in range(track_count):
        (length,) = struct.unpack_from(">I", midi, at + 4)
        *events, (last_tick, end_of_track) = read_track(midi[at + 8:at + 8 + length])
        result += track_bytes([*breaths(events, beat), *events, (last_tick + RING_OUT_BEATS * beat, end_of_track)])
        at += 8 + length
    return result
