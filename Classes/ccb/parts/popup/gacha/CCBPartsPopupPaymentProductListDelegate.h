// @file What the paid-currency product list tells its owner.
#pragma once

class CCBPartsPopupPaymentProductListDelegate {
 public:
  virtual ~CCBPartsPopupPaymentProductListDelegate() = default;
  // A purchase went through.
  virtual void paymentSuccess() = 0;
};
