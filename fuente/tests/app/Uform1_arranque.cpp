#include <gtest/gtest.h>

#include "app/Uform1.h"

TEST(Uform1, ShowsOffscreen) {
  TForm1 form;
  form.show();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.objectName(), "Form1");
}
