#pragma once

// Everything the program and the forms library take from the base library.
#include "CString.h"
#include "Checks.h"
#include "FileNames.h"
#include "Formats.h"
#include "GlobalTables.h"
#include "QWebClient.h"
#include "CAppConfig.h"
