#!/usr/bin/env python3
"""Reads a calendar file with the icalendar package, an implementation independent of ours.

Prints one line per event: its date (YYYYMMDD), the reminder's offset in minutes (or -), and
its summary. Exits 1 with a reason when the file's lines are not CRLF-ended, a line is longer
than 75 octets, or an event lacks what every event must have."""
import sys

import icalendar

raw = open(sys.argv[1], "rb").read()
lines = raw.split(b"\r\n")
if lines[-1] != b"":
    sys.exit("the file does not end with CRLF")
for number, line in enumerate(lines[:-1], 1):
    if b"\r" in line or b"\n" in line:
        sys.exit(f"line {number} is not ended by CRLF")
    if len(line) > 75:
        sys.exit(f"line {number} is {len(line)} octets long")
folded = sum(1 for line in lines if line.startswith(b" "))
calendar = icalendar.Calendar.from_ical(raw)
uids = set()
out = [f"folded {folded}"]
for event in calendar.walk("VEVENT"):
    for field in ("UID", "DTSTAMP", "DTSTART", "SUMMARY"):
        if field not in event:
            sys.exit(f"an event without {field}")
    uids.add(str(event["UID"]))
    alarms = event.walk("VALARM")
    reminder = "-"
    if alarms:
        reminder = str(int(alarms[0]["TRIGGER"].dt.total_seconds() // 60))
    out.append(f"{event['DTSTART'].dt.strftime('%Y%m%d')}\t{reminder}\t{event['SUMMARY']}")
if len(uids) != len(out) - 1:
    sys.exit("two events share a UID")
sys.stdout.write("\n".join(out) + "\n")
