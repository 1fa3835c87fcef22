#pragma once

class CT1AppConfig;

// Developer export of the testing mode: for every form of the program's
// forms table, in table order, the form's Java class (folder JAVAPROJPATH),
// its XML description (XMLPATH) and its form XML (GFORM_XMLPATH), for the
// forms that have a description name. Nothing unless JAVAPROJPATH is set.
// The first takes the settings of the running program.
void generateFormArtifacts();
void generateFormArtifacts(const CT1AppConfig& config);
