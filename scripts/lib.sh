# Shared by the scripts: where things are, and the private server's places.
KORVA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KORVA_PGBIN=${KORVA_PGBIN:-/usr/lib/postgresql/15/bin}
korva_hash=$(printf '%s' "$KORVA_ROOT" | md5sum | cut -c1-10)
if [ "$(id -u)" -eq 0 ]; then
  # PostgreSQL refuses root: the server runs as the package's postgres user,
  # in a place that user can reach whatever the checkout's permissions.
  KORVA_PGUSER=postgres
  KORVA_PGDIR=${KORVA_PGDIR:-/var/tmp/korva-pg-$korva_hash}
else
  KORVA_PGUSER=$(id -un)
  KORVA_PGDIR=${KORVA_PGDIR:-$KORVA_ROOT/.pg}
fi
KORVA_PGDATA=$KORVA_PGDIR/data
KORVA_PGSOCK=${KORVA_PGSOCK:-/tmp/korva-pg-$(id -u)-$korva_hash}
KORVA_PGPORT=${KORVA_PGPORT:-5432}
KORVA_SETTINGS_FILE=$KORVA_PGDIR/korva.ini
KORVA_DEMO_DB=korva_demo
# The standby (scripts/pg standby): a streaming copy of the server, with its
# own data and socket directories.
KORVA_STANDBY_DATA=$KORVA_PGDIR/standby
KORVA_STANDBY_SOCK=${KORVA_STANDBY_SOCK:-$KORVA_PGSOCK-standby}

korva_as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u "$KORVA_PGUSER" -- "$@"; else "$@"; fi
}

korva_conninfo() { # dbname
  printf 'host=%s port=%s dbname=%s user=korva\n' "$KORVA_PGSOCK" "$KORVA_PGPORT" "${1:-$KORVA_DEMO_DB}"
}

korva_standby_conninfo() { # dbname
  printf 'host=%s port=%s dbname=%s user=korva\n' "$KORVA_STANDBY_SOCK" "$KORVA_PGPORT" "${1:-$KORVA_DEMO_DB}"
}

korva_psql() { # dbname, psql args...
  local db=$1; shift
  psql -X -q -v ON_ERROR_STOP=1 "$(korva_conninfo "$db")" "$@"
}
