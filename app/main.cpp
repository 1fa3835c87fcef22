/*
 * Hands the process arguments to quilletMain and returns its exit code.
 */
#include "QuilletMain.h"

int main(int argc, char* argv[])
{
    return quilletMain(argc, argv);
}
