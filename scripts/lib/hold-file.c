/* Holds a file open as a virus scanner may, sharing read but neither write nor delete, until
   told to let go; built for Windows by the installer checks (x86_64-w64-mingw32-gcc).
     hold-file FILE SIGNAL
   Creates SIGNAL.held once FILE is open, then waits until SIGNAL.release exists (ten minutes
   at most), closes FILE and ends. Exits 1 when FILE cannot be opened. */
#include <windows.h>
#include <wchar.h>

static int exists(const wchar_t *path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3)
        return 2;
    HANDLE held = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (held == INVALID_HANDLE_VALUE)
        return 1;
    wchar_t signal[MAX_PATH + 16];
    swprintf(signal, sizeof signal / sizeof *signal, L"%ls.held", argv[2]);
    CloseHandle(CreateFileW(signal, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL));
    swprintf(signal, sizeof signal / sizeof *signal, L"%ls.release", argv[2]);
    for (int tenths = 0; tenths < 6000 && !exists(signal); ++tenths)
        Sleep(100);
    CloseHandle(held);
    return 0;
}
