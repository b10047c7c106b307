// GoogleTest main for every test program that is not a window test:
// Brazilian Portuguese and a QApplication (offscreen under CTest).
#include "tests/support/locale.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    korva::test::useBrazilianLocale();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
