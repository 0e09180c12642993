// Runs Solvara's registered quiet uninstall command as a deployment tool does: the command
// line from the uninstall entry, waiting for it to end; exits with its exit status. Runs on
// Windows' script host (under Wine: wine cscript //nologo quiet-uninstall.js).
var shell = WScript.CreateObject("WScript.Shell");
var command = shell.RegRead(
    "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Solvara\\QuietUninstallString");
WScript.Quit(shell.Run(command, 0, true));
