// Runs the command line in the file named by its argument (UTF-16, one line) exactly as
// written, as a deployment tool runs a command it was given, waiting for it to end; exits
// with its exit status. Wine writes a program's arguments afresh (quoting those with spaces),
// so a command line that must reach the program as written goes this way:
//   wine cscript //nologo run-command.js FILE
var file = WScript.CreateObject("Scripting.FileSystemObject").OpenTextFile(WScript.Arguments(0), 1, false, -1);
var command = file.ReadLine();
file.Close();
WScript.Quit(WScript.CreateObject("WScript.Shell").Run(command, 0, true));
