#!/usr/bin/env bash
# Makes reference.csv, the values the geodesy tests hold Kelvo to, with PROJ (Debian's proj-bin),
# an implementation of the transverse Mercator projection of its own (Poder/Engsager series), so
# that the tests never compare GeographicLib with itself. Run it again only to add cases:
#   bash tests/data/geodesy/make_reference.sh > tests/data/geodesy/reference.csv
# Each line: zone, X (north, m), Y (east, m), latitude, longitude (degrees), the meridian
# convergence (degrees, as PROJ's "proj -V" prints it) and the point scale factor.
#   plane lines:      X Y given, latitude and longitude from  cs2cs EPSG:<6668+zone> EPSG:6668
#   geographic lines: latitude and longitude given, X Y from  cs2cs EPSG:6668 EPSG:<6668+zone>
#   convergence and scale factor at the latitude and longitude: proj -V +proj=tmerc ... of the zone
set -euo pipefail
export LC_ALL=C

origin() {  # lat_0 lon_0 of a zone, as PROJ's EPSG database defines it
  projinfo "EPSG:$((6668 + $1))" -o PROJ -q | tr ' ' '\n' | sed -n 's/^+\(lat_0\|lon_0\)=//p' | tr '\n' ' '
}

factors() {  # zone lat lon -> convergence scale
  local lat0 lon0
  read -r lat0 lon0 <<<"$(origin "$1")"
  echo "$3 $2" | proj -V +proj=tmerc +lat_0="$lat0" +lon_0="$lon0" +k=0.9999 +x_0=0 +y_0=0 +ellps=GRS80 +units=m |
    awk '/^Convergence/ { gsub(/[][]/, ""); c = $(NF) } /^Meridian scale/ { s = $5 } END { print c, s }'
}

plane() {  # zone X Y
  local latlon
  latlon=$(echo "$2 $3" | cs2cs -f "%.12f" "EPSG:$((6668 + $1))" EPSG:6668 | awk '{ print $1, $2 }')
  set -- "$1" "$2" "$3" $latlon
  echo "$1,$2,$3,$4,$5,$(factors "$1" "$4" "$5" | tr ' ' ',')"
}

geographic() {  # zone lat lon
  local xy
  xy=$(echo "$2 $3" | cs2cs -f "%.6f" EPSG:6668 "EPSG:$((6668 + $1))" | awk '{ print $1, $2 }')
  set -- "$1" "$2" "$3" $xy
  echo "$1,$4,$5,$2,$3,$(factors "$1" "$2" "$3" | tr ' ' ',')"
}

echo "# zone,x,y,latitude,longitude,convergence,scale"
for zone in $(seq 1 19); do
  for xy in "0 0" "300000 0" "-300000 0" "0 300000" "0 -300000" "212121.2121 -287878.7879" \
            "-12345.6789 -23456.7891" "-0.0001 0.0001"; do
    plane "$zone" $xy
  done
done
# The survey authority's published check: 36°06′13.58925″ N, 140°05′16.27815″ E in zone IX.
geographic 9 "$(echo "36 + 6/60 + 13.58925/3600" | bc -l)" "$(echo "140 + 5/60 + 16.27815/3600" | bc -l)"
# 35°59′59.999996″ N, 139°50′00.000004″ E: seconds that show as the next minute.
geographic 9 "$(echo "35 + 59/60 + 59.999996/3600" | bc -l)" "$(echo "139 + 50/60 + 0.000004/3600" | bc -l)"
