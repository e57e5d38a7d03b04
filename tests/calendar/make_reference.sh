#!/bin/sh
# Writes hebcal_reference.txt beside this script: Gregorian dates with their Hebrew dates and
# weekdays as an independent program, hebcal (Debian package "hebcal"), computes them.
# For each Hebrew year below it keeps the first and last day of every month, the 15th, and
# the last day of the year before. Run it again only to extend the table.
set -eu

here=$(dirname "$0")
out=${1:-$here/hebcal_reference.txt}

# Spread over 1583..3000, plus years chosen for their new-year postponements and lengths:
#   molad at or after noon: 5431; the same landing on a forbidden weekday: 5349
#   Tuesday molad of a common year (moves to Thursday): 5373 5542 5718 5745 6212 6733
#   Monday molad after a leap year: 5441 5519 5688 5766 6013 6111 6358 6605
#   molads nearest each of those three limits, on either side: 5560 5935 6013 6114 6706 6707
#   384-day years: 5366 5755 5782
years="5344 5349 5366 5373 5400 5431 5441 5500 5519 5542 5560 5600 5688 5700 5718 5745 5755
5764 5765 5766 5767 5782 5800 5900 5935 6000 6013 6100 6111 6114 6200 6212 6300 6358 6400
6500 6600 6605 6700 6706 6707 6733 6760"

version=$(hebcal --version 2>&1 | head -n 1)

{
    echo "# Made by tests/calendar/make_reference.sh with $version."
    echo "# Hebrew years: $(echo $years)"
    echo "# gregorian_year month day  hebrew_month day year  weekday (0 = Sunday)"
    echo "# Hebrew months count from Nisan = 1; Tishri = 7, Adar (I) = 12, Adar II = 13."
    for y in $years; do
        # One line a day: "2005-10-04 Tue, 1st of Tishrei, 5766".
        hebcal -d -h -x -g -w -H "$y" |
            sed -E -n 's/^([0-9]+)-([0-9]+)-([0-9]+) ([A-Za-z]+), ([0-9]+)[a-z]+ of (.+), ([0-9]+)$/\1 \2 \3 \4 \5 \6|\7/p' |
            awk -F'|' '
                BEGIN {
                    split("Sun Mon Tue Wed Thu Fri Sat", wd, " ")
                    for (i = 1; i <= 7; i++) weekday[wd[i]] = i - 1
                    split("Nisan|Iyyar|Sivan|Tamuz|Av|Elul|Tishrei|Cheshvan|Kislev|Tevet|Sh'\''vat|Adar|Adar II", mn, "|")
                    for (i = 1; i <= 13; i++) month[mn[i]] = i
                    month["Adar I"] = 12
                }
                {
                    n = split($1, f, " ")
                    name = f[6]
                    for (i = 7; i <= n; i++) name = name " " f[i]
                    if (!(name in month) || !(f[4] in weekday)) {
                        print "unknown month or weekday: " $0 > "/dev/stderr"
                        exit 1
                    }
                    line = sprintf("%d %d %d  %d %d %d  %d", f[1], f[2], f[3], month[name], f[5], $2, weekday[f[4]])
                    if (f[5] == 1 && previous != "") print previous
                    if (f[5] == 1 || f[5] == 15) print line
                    previous = line
                }
                END { print previous }'
    done | sort -n -k1,1 -k2,2 -k3,3 -u
} >"$out"
