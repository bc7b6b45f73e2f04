import React from 'react';
import { cardBrand, maskedCardLine } from './cards.js';

// The card picture above a card's fields; follows the draft as the user types.
export function CardPreview({ number, holder, expiry }) {
  const brand = cardBrand(number) || 'Card';
  return (
    <div className={`card-preview brand-${brand.toLowerCase()}`} data-testid="card-preview">
      <div className="card-top">
        <span className="card-chip" aria-hidden="true" />
        <span className="card-brand">{brand.toUpperCase()}</span>
      </div>
      <div className="card-number mono">{maskedCardLine(number)}</div>
      <div className="card-bottom">
        <div>
          <span className="card-caption">Card holder</span>
          <span className="card-value">{holder || '—'}</span>
        </div>
        <div className="card-right">
          <span className="card-caption">Expires</span>
          <span className="card-value mono">{expiry || '••/••'}</span>
        </div>
      </div>
    </div>
  );
}
