"""Unpacks the Windows zip into a new folder and runs a command that uses it.

Usage: run_from_zip.py ZIP FOLDER COMMAND [ARGS...]

FOLDER is made afresh (its path holds Cyrillic and spaces, as a user's may)
and removed again after the run. The zip is read as Windows reads it: a name
marked as UTF-8 as UTF-8, any other in an OEM code page (zipfile takes 437),
so that "Наряды" comes out right only when it is marked. Every member's
checksum is checked; a truncated or damaged zip fails the run. The command
gets the unpacked folder permit-windows as a Wine path in
PERMIT_UNPACKED_FOLDER; its exit code is the run's.
"""

import os
import shutil
import subprocess
import sys
import zipfile


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    archive, folder, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    try:
        try:
            with zipfile.ZipFile(archive) as unpacked:
                damaged = unpacked.testzip()
                if damaged is not None:
                    print(f"{archive}: {damaged} is damaged", file=sys.stderr)
                    return 1
                unpacked.extractall(folder)
        except (OSError, zipfile.BadZipFile) as error:
            print(f"{archive}: {error}", file=sys.stderr)
            return 1
        environment = dict(os.environ)
        environment["PERMIT_UNPACKED_FOLDER"] = "Z:" + os.path.join(
            os.path.abspath(folder), "permit-windows")
        return subprocess.run(command, env=environment, check=False).returncode
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
