#!/usr/bin/env bash
# make-files.sh FOLDER SETUP PUBLISHER
# Fills FOLDER with a throw-away authority, server certificates, and SETUP signed in several ways.
set -euo pipefail
folder=$1 setup=$2 publisher=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"

quietly() {
  local output
  output=$("$@" 2>&1) || { echo "$output" >&2 && return 1; }
}

# certificate NAME SUBJECT [OPTION...]
# The subject is a common name, unless $ATTRIBUTE says otherwise.
certificate() {
  quietly openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -keyout "$1.key" -out "$1.pem" \
    -subj "/${ATTRIBUTE:-CN}=$2" "${@:3}"
}

# issue NAME SUBJECT AUTHORITY PURPOSE [OPTION...]
issue() {
  certificate "$1" "$2" -CA "$3.pem" -CAkey "$3.key" -addext basicConstraints=CA:FALSE \
    -addext "extendedKeyUsage=$4" "${@:5}"
}

# sign NAME SUBJECT AUTHORITY
sign() {
  issue "$1" "$2" "$3" codeSigning
  quietly osslsigncode sign -h sha256 -certs "$1.pem" -key "$1.key" -in "$setup" -out "$1.exe"
}

certificate authority "Test Authority"
certificate stranger "Unknown Authority"
openssl x509 -in authority.pem -outform DER -out authority.der

issue server localhost authority serverAuth -addext subjectAltName=DNS:localhost
issue untrusted-server localhost stranger serverAuth -addext subjectAltName=DNS:localhost
issue other-server other.example authority serverAuth -addext subjectAltName=DNS:other.example

cp "$setup" unsigned.exe
sign signed "$publisher" authority
sign foreign "$publisher and Sons" authority
sign untrusted "$publisher" stranger
ATTRIBUTE=OU sign unit "$publisher" authority
# One letter of the DOS stub's message changes, so the program would still run.
cp signed.exe tampered.exe
printf t | dd of=tampered.exe bs=1 seek=78 conv=notrunc status=none

install -m 755 "$here/serve.py" serve.py
